-- The source's prose as a reader takes it: headings, paragraphs and list
-- items, one a line, without notes, pictures, code or tables.
local function without_notes_and_pictures(block)
  return pandoc.walk_block(block, {
    Note = function() return {} end,
    Image = function() return {} end,
  })
end

local function prose_of(blocks, out)
  for _, block in ipairs(blocks) do
    local t = block.t
    if t == "Header" or t == "Para" or t == "Plain" then
      local text = pandoc.utils.stringify(without_notes_and_pictures(block))
      if text:match("%S") then table.insert(out, pandoc.Plain({pandoc.Str(text)})) end
    elseif t == "BulletList" or t == "OrderedList" then
      for _, item in ipairs(block.content) do prose_of(item, out) end
    elseif t == "BlockQuote" or t == "Div" then
      prose_of(block.content, out)
    end
  end
end

function Pandoc(doc)
  local out = {}
  prose_of(doc.blocks, out)
  return pandoc.Pandoc(out, pandoc.Meta({}))
end

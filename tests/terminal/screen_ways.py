"""The ways from the trainer's menu bar to each kind of screen a student
spends time on, for the terminal tests that do something there (Ctrl-C, a
signal)."""

MENU_BAR = "<Enter> ENTER PULL-DOWN MENU SELECTION"
FILE_OPEN = "THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE."
PRINTER_QUESTION = "MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY?"

# Each way, as (text to wait for, keys to press then) steps from the menu
# bar; the last step waits for the screen's own text. A key "=TEXT" is
# typed as text; a step with no text presses its keys at once. The way to
# a printout ends with its Enter: what shows then depends on the printer.
WAYS = {
    "the menu bar": [(MENU_BAR, [])],
    "a pull-down menu": [(MENU_BAR, ["Enter"]), ("<Esc> MENU  <Enter> ENTER MENU OPTION", [])],
    "a field": [(MENU_BAR, ["Enter", "Enter"]),  # FUNCTIONS > Open Data File
                ("DO YOU REALLY WANT TO OPEN A FILE?(Y/N)", ["=Y"]),
                ("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY", ["Enter"]),
                ("ENTER YOUR NAME?", ["=JO"]), ("ENTER YOUR NAME?  JO", [])],
    "a drill stage": [(MENU_BAR, ["Right", "Right", "Enter", "Enter"]),  # DRILLS > Push Down Drill
                      ("<F3> START  <F4> STOP  <F5> PAUSE", ["F3"]), ("CLOCK    : 00 MIN  01 SEC", [])],
    "the moving dot": [(MENU_BAR, ["Right", "Enter", "Down", "Down", "Down", "Enter"]),  # SKILLS > Eye Exercises
                       ("CHOOSE ONE OF THE EXERCISES SHOWN BELOW?(1-3)", ["=1"]),
                       ("ENTER A READING SPEED FOR THE MOVING DOT?(100-4000)", ["=100", "Enter"]),
                       ("PRESS ANY KEY TO START THE DOT MOVING", ["Enter"]), ("WATCH THE MOVING DOT!!!", [])],
    "a window reading": [(MENU_BAR, ["Right", "Right", "Right", "Enter", "Enter"]),  # READING > On Computer
                         ("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)", ["=1", "Enter"]),
                         ("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", ["=1", "Enter"]),
                         ("INSERT THE READINGS/SKILLS DISK IN DISK DRIVE A AND PRESS THE ENTER KEY", ["Enter"]),
                         ("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)", ["=W"]),
                         ("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)", ["=100", "Enter"]),
                         ("PRESS ANY KEY TO BEGIN THE COUNTDOWN", ["Space"]),
                         ("SPEED: 100  Words Per Minute", [])],  # after a countdown of six seconds
    "a printout": [(MENU_BAR, ["Enter", "Down", "Enter"]),  # FUNCTIONS > General Information
                   ("* GENERAL INFORMATION *", ["F6"]), (PRINTER_QUESTION, ["Enter"])],
    "the report program": [(MENU_BAR, ["Enter", "Down", "Down", "Enter"]),  # FUNCTIONS > Progress Report
                           ("INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY", ["Enter"]),
                           ("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY", ["Enter"]),
                           ("DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)", [])],
}

# Generous: a wait ends as soon as its text shows.
WAIT_S = 15


def follow(t, keys, steps) -> None:
    """Takes the (text, keys) steps; keys(*names) sends key names."""
    for text, presses in steps:
        if text:
            t.wait_for(text, timeout=WAIT_S)
        for key in presses:
            if key.startswith("="):
                t.type_text(key[1:])
            else:
                keys(key)


def from_file_open(t, keys, way) -> None:
    """From the screen that says a handed-over student's file is open, the
    way's steps."""
    follow(t, keys, [(FILE_OPEN, ["Enter"])] + way)

// The error screen's texts: a message by error code at its column on row
// 12, the unrecognised-code line and the instruction line, for each program.
#pragma once

#include <array>
#include <string_view>

namespace kestrave {

struct ErrorMessage {
  int code;
  int column;
  std::string_view text;
};

struct ErrorTexts {
  std::array<ErrorMessage, 11> messages;  // in the order they are printed
  int unrecognised_column;
  std::string_view unrecognised_before_phone;  // the report program adds the phone number
  std::string_view unrecognised_after_phone;
  std::string_view instruction;
};

inline constexpr ErrorTexts trainer_error_texts = {
    {{
        {24, 26, "A DEVICE TIMEOUT HAS OCCURRED."},
        {27, 30, "CHECK YOUR PRINTER."},
        {57, 16, "AN ERROR HAS OCCURRED ON A I/O DEVICE OPERATION."},
        {53, 14, "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE."},
        {58, 32, "THE FILE EXISTS."},
        {61, 31, "THE DISK IS FULL."},
        {67, 14, "AN INVALID FILE HAS BEEN SPECIFIED. OPEN A NEW FILE."},
        {68, 22, "THE SPECIFIED DEVICE IS NOT PRESENT."},
        {70, 29, "THE DISK IS PROTECTED."},
        {71, 12, "THE DISK DRIVE DOOR IS NOT CLOSED OR NO DISK IS PRESENT."},
        {52, 21, "INCORRECT FILE NAME HAS BEEN SPECIFIED."},
    }},
    22,
    "CALL MARLOWAY FOR MORE INFORMATION.",
    "",
    "CORRECT THE CONDITION BELOW AND PRESS THE ENTER KEY TO CONTINUE",
};

inline constexpr ErrorTexts report_error_texts = {
    {{
        {24, 10, "A DEVICE TIMEOUT HAS OCCURRED. CHECK ALL INPUT/OUTPUT DEVICES."},
        {27, 22, "CHECK THE CONDITION OF YOUR PRINTER."},
        {57, 16, "AN ERROR HAS OCCURRED ON A I/O DEVICE OPERATION."},
        {53, 14, "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE."},
        {58, 16, "THE FILE YOU ARE TRYING TO CREATE ALREADY EXISTS."},
        {61, 12, "THE DISK IS FULL. NO MORE DATA CAN BE SAVED AT THIS TIME."},
        {67, 14, "AN INVALID FILE HAS BEEN SPECIFIED. OPEN A NEW FILE."},
        {68, 10, "YOU HAVE SPECIFIED A DEVICE THAT IS NOT PRESENT AT THIS TIME."},
        {70, 9, "THE COMPUTER IS ATTEMPTING TO WRITE ON A DISK THAT IS PROTECTED."},
        {71, 9, "THE DISK DRIVE DOOR IS IMPROPERLY CLOSED OR NO DISK IS PRESENT."},
        {52, 6, "NO FILE HAS BEEN OPENED OR AN INCORRECT FILE NAME HAS BEEN SPECIFIED."},
    }},
    13,
    "CALL MARLOWAY AT ",
    " FOR MORE INFORMATION.",
    "CORRECT THE CONDITION MENTIONED BELOW AND PRESS THE ENTER KEY TO CONTINUE",
};

// Path not found (76) is shown with the message of this code.
inline constexpr int path_not_found_shown_as = 67;

}  // namespace kestrave

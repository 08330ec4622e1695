#pragma once
// What the hint pictures of the cell show. The codes themselves are the locks' business; these
// are the pictures that reveal them, kept in one place so art and locks can be checked together.
#include <string>

namespace library::views {

// The hint board's lamp k, when lit, shows digit k of the drawer code.
inline constexpr const char* kLampDigits = "15823467";
inline char lampDigit(const std::string& lampName) {
    if (lampName.size() < 2 || lampName[0] != 'D') return ' ';
    int k = lampName[1] - '0';
    return (k >= 1 && k <= 8) ? kLampDigits[k - 1] : ' ';
}

inline constexpr const char* kTallyHint = "|||  ||||||  ||||||  |||||||||  ||||  ||||||||||  ||||||||||  |||||||";
inline constexpr const char* kWindowHint = "3  2  5  4";
inline constexpr const char* kSafeHint = "6 1 7 2 8 3 4 5";
inline constexpr const char* kMirrorHint = "4 1 2 2 3";
inline constexpr const char* kPhoneHint = "3412";
// Twelve marks, filled = down (2), open = up (1).
inline constexpr const char* kPaperHint = "\u25CF \u25CB \u25CF \u25CB \u25CB \u25CF \u25CB \u25CF \u25CF \u25CF \u25CF \u25CF";
inline constexpr const char* kDiagramLegend = "\u25CF = switch down    \u25CB = switch up";
inline constexpr const char* kKnobPiece1 = "knob I : 3";
inline constexpr const char* kKnobPiece2 = "knob II : 6";
inline constexpr const char* kKnobPiece3 = "knob III : 8";
inline constexpr const char* kKnobPiece4 = "knob IV : 5";

}  // namespace library::views

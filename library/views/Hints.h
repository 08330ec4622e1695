#pragma once
// What the hint pictures of the cell show: the one table every hint painter and hint text draws
// from. The codes themselves are the locks' business; keeping the pictures' side here lets a test
// check art and locks together (a digit changed here changes the picture and fails that test).
#include <string>

namespace library::views {

// The hint board's lamp k, when lit, shows digit k of the drawer code.
inline constexpr const char* kLampDigits = "15823467";
inline char lampDigit(const std::string& lampName) {
    if (lampName.size() < 2 || lampName[0] != 'D') return ' ';
    int k = lampName[1] - '0';
    return (k >= 1 && k <= 8) ? kLampDigits[k - 1] : ' ';
}

// The locker: eight groups of tally marks, left to right, one stroke per step of its dial.
inline constexpr int kTallyGroups[8] = {3, 6, 6, 9, 4, 10, 10, 7};
// The window box: digits scratched into the window frame, top to bottom.
inline constexpr int kWindowDigits[4] = {3, 2, 5, 4};
// The paper: twelve marks, 2 = filled (switch down), 1 = open (switch up).
inline constexpr int kPaperMarks[12] = {2, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 2};
// The four knob pieces: the knob's numeral and the number it must point to, knobs I to IV.
struct KnobPiece {
    const char* numeral;
    int number;
};
inline constexpr KnobPiece kKnobPieces[4] = {{"I", 3}, {"II", 6}, {"III", 8}, {"IV", 5}};

inline constexpr const char* kSafeHint = "6 1 7 2 8 3 4 5";
inline constexpr const char* kMirrorHint = "4 1 2 2 3";
inline constexpr const char* kPhoneHint = "3412";
inline constexpr const char* kFilledMark = "\u25CF";
inline constexpr const char* kOpenMark = "\u25CB";
inline constexpr const char* kDiagramLegend = "\u25CF = switch down    \u25CB = switch up";

// The same hints as plain text, for the captions of the pictures.
inline std::string tallyHintText() {
    std::string s;
    for (int g : kTallyGroups) s += (s.empty() ? "" : "  ") + std::string(g, '|');
    return s;
}
inline std::string windowHintText() {
    std::string s;
    for (int d : kWindowDigits) s += (s.empty() ? "" : "  ") + std::to_string(d);
    return s;
}
inline std::string paperHintText() {
    std::string s;
    for (int m : kPaperMarks) s += (s.empty() ? "" : " ") + std::string(m == 2 ? kFilledMark : kOpenMark);
    return s;
}
// Knob piece k (1 to 4), for example "knob I : 3".
inline std::string knobPieceText(int k) {
    const KnobPiece& p = kKnobPieces[k - 1];
    return std::string("knob ") + p.numeral + " : " + std::to_string(p.number);
}

}  // namespace library::views

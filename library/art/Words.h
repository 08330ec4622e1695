#pragma once
// The words the title, the shell's screens and the panels show, in the five languages of the
// game (1 English, 2 simplified Chinese, 3 traditional Chinese, 4 Russian, 5 Italian: the order
// of the title's language pictures).
#include <string>

#include "rt/Display.h"

namespace library::art {

enum class Word {
    Play, Continue, About, Story, Back, Next, PlayAgain, Resume, Paused, Sound, Music, Effects, Volume,
    Tagline, Intro1, Intro2, Intro3, AboutLine1, AboutLine2, Escaped, Score, Walkthrough, MoreGames, Yes, No, Ok,
};

// 1..5; anything else reads as English.
const std::string& word(Word w, int language);
// The language shown on the title: the frame of its language picture when one stands beside
// `near` (in it or any ancestor), else the device language.
int languageNear(const rt::DisplayObject* near);
// The device language as 1..5.
int deviceLanguage();

}  // namespace library::art

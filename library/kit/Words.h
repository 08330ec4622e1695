#pragma once
// The words the title, the shell's screens and the panels show, in the five languages of the
// game (1 English, 2 simplified Chinese, 3 traditional Chinese, 4 Russian, 5 Italian: the order
// of the title's language pictures).
#include <string>

#include "rt/Display.h"

namespace library::kit {

enum class Word {
    Play, Continue, About, Story, Back, Next, PlayAgain, Resume, Paused, Sound, Music, Effects, Volume,
    Tagline, Intro1, Intro2, Intro3, AboutLine1, AboutLine2, Escaped, Score, ScoreNote, Walkthrough, MoreGames, Yes, No, Ok,
};

// 1..5; anything else reads as English.
const std::string& word(Word w, int language);
// The device language as 1..5 (the language of the shell, the title's words and the panels).
int deviceLanguage();

}  // namespace library::kit

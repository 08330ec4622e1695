#pragma once
// Titles and message of the sequel prompts in the device language.
#include <string>

namespace model {

struct SequelTexts {
    // The start prompt (and the one-time sequel prompt).
    static std::string title();
    static std::string message();
    // The in-game prompt's title; its message is message().
    static std::string gameingTitle();
};

}  // namespace model

#pragma once
// A clip of the title used as a button: a tap sends the game clip to a label ("about", "intro").
#include <string>

#include "rt/MovieClip.h"

namespace game {

class LabelLink : public rt::MovieClip {
  public:
    explicit LabelLink(std::string label);
    const std::string& label() const { return label_; }

  private:
    std::string label_;
};

}  // namespace game

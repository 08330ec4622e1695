#pragma once
// Buttons that open a page of the developer in the browser, and the walkthrough and more-games
// buttons. Addresses are settings of the build (config/build.json, "links" and "stores").
#include <string>

#include "scenes/SceneClip.h"

namespace scenes {

class LinkButton : public SceneClip {
  public:
    // address() is read at each tap, so a changed setting applies at once.
    LinkButton(const char* settingKey, bool handCursor);
    LinkButton(int otherGame);  // store search for one of the developer's other games (1 to 12)
    void enaClick();
    std::string address() const;

    // The store search for a text: "<google_search>?q=<text>&c=apps", the text encoded.
    static std::string storeSearch(const std::string& text);
    static std::string encodeQuery(const std::string& text);

  private:
    std::string key_;
    int otherGame_ = 0;
    bool handCursor_ = false;
};

#define IRONHOLD_LINK(Name, ...) class Name : public LinkButton { public: Name() : LinkButton(__VA_ARGS__) {} };
IRONHOLD_LINK(DuplicateItemsFolderram_14, "links.developer_site", false)
IRONHOLD_LINK(DuplicateItemsFolderram_275, "links.developer_site", false)
IRONHOLD_LINK(DuplicateItemsFolderram_17, "links.developer_site_2", true)
IRONHOLD_LINK(web03_24, "links.developer_name", true)
IRONHOLD_LINK(web06_25, "links.facebook_page", true)
IRONHOLD_LINK(web07_27, "links.twitter_profile", true)
IRONHOLD_LINK(web08_26, "links.googleplus_page", true)
IRONHOLD_LINK(Symbol8copy97_411, 1)
IRONHOLD_LINK(Symbol8copy98_412, 2)
IRONHOLD_LINK(Symbol8copy99_406, 3)
IRONHOLD_LINK(Symbol8copy100_410, 4)
IRONHOLD_LINK(Symbol8copy101_413, 5)
IRONHOLD_LINK(Symbol8copy102_418, 6)
IRONHOLD_LINK(Symbol8copy103_417, 7)
IRONHOLD_LINK(Symbol8copy104_416, 8)
IRONHOLD_LINK(Symbol8copy105_419, 9)
IRONHOLD_LINK(Symbol8copy106_415, 10)
IRONHOLD_LINK(Symbol8copy107_414, 11)
IRONHOLD_LINK(Symbol8copy108_420, 12)
#undef IRONHOLD_LINK

// The walkthrough button: caption in the chosen language, opens the root's WalkThrough_url.
class Symbol1copy14_237 : public SceneClip { public: Symbol1copy14_237(); void faceFun(); };
// The more-games button: asks the game clip, which decides what to open.
class Symbol60copy_222 : public SceneClip { public: Symbol60copy_222(); void faceFun(); };

}  // namespace scenes

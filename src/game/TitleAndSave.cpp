// The title view and the save slot's restore.
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "rt/Log.h"

namespace game {

namespace {

// A key missing from the save reads as null and ends up here as false.
bool asFlag(const rt::Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    return false;
}

// An integer stored under key, or nothing when the value is absent or of another kind (logged).
bool readInt(const rt::SharedObject& so, const std::string& key, int& out) {
    rt::Json v = so.get(key);
    if (v.is_null()) return false;
    // The range is checked before the cast because converting a double that does not fit an int is
    // undefined. Fractions are cut off: 12.9 becomes 12.
    if (v.is_number() && v.get<double>() >= -2147483648.0 && v.get<double>() <= 2147483647.0) {
        out = static_cast<int>(v.get<double>());
        return true;
    }
    rt::logLine("save slot: \"" + key + "\" holds no number: " + v.dump());
    return false;
}

void makeButton(const rt::DisplayPtr& d) {
    if (auto b = rt::as<rt::InteractiveObject>(d)) b->buttonMode = true;
}

}  // namespace

void Symbol2_1::titleFrame() {
    stop();
    sharedobj = rt::SharedObject::getLocal("abcd");
    fun();
    auto continuebtn = getChildByName("continuebtn");
    auto playbtn = getChildByName("playbtn");
    if (continuebtn) continuebtn->setVisible(false);
    if (playbtn) {
        makeButton(playbtn);
        playbtn->addEventListener(rt::ev::Click, [this](rt::Event&) { playfn1(); });
    }
    // Without a save, resets removes whatever an earlier play-through left in Data.
    if (!sharedobj->has("saved")) {
        Data::resets();
    } else {
        // The state is restored as soon as the title shows, not when continue is tapped. That is
        // why continuefun only has to change the view, while playfn1 must reset Data and clear the
        // slot first.
        sharedfun();
        if (continuebtn) {
            continuebtn->setVisible(true);
            makeButton(continuebtn);
            continuebtn->addEventListener(rt::ev::Click, [this](rt::Event&) { continuefun(); });
        }
    }
}

void Symbol2_1::fun() {
    int v = 0;
    // "Dummy" takes precedence: if it is present but holds no number, "langvar" is not tried and
    // the current language index stays.
    if (store().has("Dummy")) {
        if (readInt(store(), "Dummy", v)) Data::langvar = v;
    } else if (store().has("langvar")) {
        if (readInt(store(), "langvar", v)) Data::langvar = v;
    }
}

void Symbol2_1::sharedfun() {
    auto& so = store();
    // Each listed flag is overwritten, including those the save lacks, so no value from before the
    // restore survives.
    for (const auto& name : Data::flagNames()) *Data::flag(name) = asFlag(so.get(name));

    rt::Json label = so.get("labelname");
    // The label must exist on this timeline, since startgame later jumps to it.
    if (label.is_string() && frameOfLabel(label.get<std::string>()) > 0) {
        Data::currentlabel = label.get<std::string>();
    } else {
        // A save made before any scene view showed (or naming no view) resumes at the first wall.
        if (!label.is_null()) rt::logLine("save slot: \"labelname\" names no view: " + label.dump());
        Data::currentlabel = "main1";
    }
    int t = 0;
    // A missing, unreadable or negative time starts again from 0.
    Data::timeCount = readInt(so, "timeCount", t) && t >= 0 ? t : 0;
}

void Symbol2_1::playfn1() {
    Data::resets();
    store().clear();
    go("game");
}

void Symbol2_1::continuefun() { go("game"); }

}  // namespace game

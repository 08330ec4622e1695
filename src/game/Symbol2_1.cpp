#include "game/Symbol2_1.h"

#include "game/Data.h"
#include "game/containermc.h"
#include "rt/Log.h"

namespace game {

struct Symbol2_1::Handlers {};

containermc::containermc() {}

Symbol2_1::Symbol2_1() : handlers_(std::make_unique<Handlers>()) {}
Symbol2_1::~Symbol2_1() {
    if (Data::stageIns == this) Data::stageIns = nullptr;
}

Symbol2_1* gameClip() { return dynamic_cast<Symbol2_1*>(Data::stageIns); }

void Symbol2_1::startgame() { rt::logLine("Symbol2_1::startgame (not built yet)"); }
void Symbol2_1::soundreset() {}
void Symbol2_1::removel() {}
void Symbol2_1::playsound(const std::string&) {}
void Symbol2_1::sFun() {}
void Symbol2_1::rFun() {}
void Symbol2_1::sharedfun() {}
void Symbol2_1::fun() {}
void Symbol2_1::playfn1() {}
void Symbol2_1::continuefun() {}
void Symbol2_1::clickFunction(int, const std::string&) { rt::logLine("Symbol2_1::clickFunction (not built yet)"); }
void Symbol2_1::visiblefalse(int) {}
int Symbol2_1::checkEmpyplace() { return 0; }
void Symbol2_1::rearrange() {}
void Symbol2_1::restore() {}
void Symbol2_1::hideinventary() {}
void Symbol2_1::update(double) {}
void Symbol2_1::ScrollbarContentExampleView() {}
std::shared_ptr<containermc> Symbol2_1::slot(int) const { return nullptr; }
void Symbol2_1::downFun(containermc&) {}
void Symbol2_1::upFun() {}
void Symbol2_1::upFun1() {}

}  // namespace game

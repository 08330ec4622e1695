// Modal alerts and toasts, built from shapes and text fields in the runtime's overlay. A dim
// layer under the panel takes every press, so nothing below the dialog can be tapped.
#include "rt/Dialogs.h"

#include <algorithm>
#include <vector>
#include <memory>

#include "rt/Display.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Time.h"
#include "rt/Tween.h"

namespace rt {
namespace {

// One state serves all dialogs. The view, when there is one, shows the front of the queue; the
// rest wait without a view.
struct DialogState {
    std::vector<DialogSpec> queue;  // front is the open one
    std::shared_ptr<Sprite> view;
    std::string lastToast;
    // Weak, so that this state does not keep a toast alive after it has left the overlay.
    std::weak_ptr<TextField> toast;
};

DialogState& st() {
    static DialogState s;
    return s;
}

std::shared_ptr<TextField> makeText(const std::string& text, double w, double h, double size, bool bold,
                                    std::uint32_t color, TextAlign align) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    f.bold = bold;
    f.color = color;
    f.align = align;
    t->setFormat(f);
    t->setSize(w, h);
    t->setText(text);
    // The TextField constructor turns the mouse on; the texts made here are not meant to be
    // targets.
    t->mouseEnabled = false;
    return t;
}

void answer(int index);

// Builds the view for the front of the queue. Without a started runtime nothing is built, but the
// dialog stays queued and press() can still answer it.
void buildView() {
    auto& s = st();
    if (s.queue.empty() || !Runtime::get().started()) return;
    const DialogSpec& d = s.queue.front();
    auto view = std::make_shared<Sprite>();
    view->setName("dialog");

    auto dim = std::make_shared<Shape>();
    dim->setName("dim");
    dim->setPainter([](Canvas& c) {
        c.setFill(Color::rgb(0x05060A, 0.62));
        c.fillRect(0, 0, kStageWidth, kStageHeight);
    }, kStageRect);
    view->addChild(dim);

    const double w = 480, btnH = 44, pad = 20;
    const double msgH = d.message.empty() ? 0 : 96;
    // Top margin, title, message, gap, buttons and bottom margin: 20 + 30 + 96 + 20 + 44 + 20 =
    // 230, or 134 without a message.
    const double h = pad + 30 + msgH + pad + btnH + pad;
    const double px = (kStageWidth - w) / 2, py = (kStageHeight - h) / 2;
    auto panel = std::make_shared<Shape>();
    panel->setName("panel");
    // The game's look: a dark iron plate with a rusty rim and a bolt in each corner.
    panel->setPainter([w, h](Canvas& c) {
        Gradient g;
        g.y1 = h;
        g.stops = {{0, Color::rgb(0x3A4047)}, {1, Color::rgb(0x1C1F23)}};
        c.setShadow(Color::rgb(0x000000, 0.6), 16, 0, 6);
        c.setFill(g);
        c.beginPath();
        c.roundRect(0, 0, w, h, 12);
        c.fill();
        // The shadow is turned off after the plate is filled, so the rim and the bolts cast none.
        c.setShadow(Color::rgb(0x000000, 0), 0, 0, 0);
        c.setStroke(Color::rgb(0x8C4A2B));
        c.setLineWidth(3);
        c.stroke();
        c.setFill(Color::rgb(0x8A9097));
        for (double bx : {12.0, w - 12}) {
            for (double by : {12.0, h - 12}) {
                c.beginPath();
                c.arc(bx, by, 4, 0, 6.2832);
                c.fill();
            }
        }
    }, {0, 0, w, h});
    panel->setPosition(px, py);
    view->addChild(panel);

    auto title = makeText(d.title, w - 2 * pad, 30, 20, true, 0xF2B84B, TextAlign::Center);
    title->setName("title");
    title->setPosition(px + pad, py + pad);
    view->addChild(title);
    if (!d.message.empty()) {
        auto msg = makeText(d.message, w - 2 * pad, msgH, 16, false, 0xE8E4DA, TextAlign::Center);
        msg->setName("message");
        msg->setPosition(px + pad, py + pad + 30);
        view->addChild(msg);
    }

    int n = static_cast<int>(d.buttons.size());
    double gap = 12;
    // The buttons share the width inside the margins equally. With two of them each gets (480 - 40
    // - 12) / 2 = 214.
    double bw = n > 0 ? (w - 2 * pad - gap * (n - 1)) / n : 0;
    for (int i = 0; i < n; ++i) {
        auto btn = std::make_shared<Sprite>();
        btn->setName("button" + std::to_string(i));
        btn->mouseChildren = false;
        btn->buttonMode = true;
        auto bg = std::make_shared<Shape>();
        bool first = i == 0;
        bg->setPainter([bw, btnH, first](Canvas& c) {
            Gradient g;
            g.y1 = btnH;
            g.stops = first ? std::vector<Gradient::Stop>{{0, Color::rgb(0xB86A3C)}, {1, Color::rgb(0x6A3520)}}
                            : std::vector<Gradient::Stop>{{0, Color::rgb(0x8A9097)}, {1, Color::rgb(0x2A2D31)}};
            c.setFill(g);
            c.beginPath();
            c.roundRect(0, 0, bw, btnH, 8);
            c.fill();
            c.setStroke(Color::rgb(0x000000, 0.7));
            c.setLineWidth(2);
            c.stroke();
        }, {0, 0, bw, btnH});
        btn->addChild(bg);
        // A label wider than its button gets a smaller size on one line, never a second line
        // below the button.
        double size = 18;
        double tw = Runtime::get().host().measureText(d.buttons[i], Font{TextFormat{}.font, size, true, false});
        // With a 214-wide button there are 206 units for the label: one measuring 257.5 at size 18
        // is set at 14.4. The size does not go below 10. A negative width, which a host that
        // cannot measure returns, leaves it at 18.
        if (tw > bw - 8) size = std::max(10.0, size * (bw - 8) / tw);
        auto label = makeText(d.buttons[i], bw, btnH, size, true, 0xE8E4DA, TextAlign::Center);
        label->setName("label");
        label->multiline = false;
        // Centres a line of 1.25 times the font size, as TextField draws it; the final 2 takes
        // back the field's own top margin. At size 18 this gives 8.75.
        label->setY((btnH - size * 1.25) / 2 - 2);
        btn->addChild(label);
        btn->setPosition(px + pad + i * (bw + gap), py + h - pad - btnH);
        // Only the index is captured. answer() applies it to the front of the queue, which is the
        // dialog this view belongs to.
        btn->addEventListener(ev::Click, [i](Event&) { answer(i); });
        view->addChild(btn);
    }
    s.view = view;
    Runtime::get().overlay().addChild(view);
}

void dropView() {
    auto& s = st();
    if (s.view) {
        if (auto* p = s.view->parent()) p->removeChild(s.view.get());
        s.view.reset();
    }
}

// Closes the front dialog and opens the next before its callback is run or posted, so the callback
// finds the queue already moved on and may call show() itself. An index outside the buttons gives
// an empty label.
void answer(int index) {
    auto& s = st();
    if (s.queue.empty()) return;
    // Moved out first, because the erase below destroys the queue's element while its title,
    // buttons and callback are still needed.
    DialogSpec d = std::move(s.queue.front());
    s.queue.erase(s.queue.begin());
    dropView();
    buildView();  // the next waiting dialog, if any
    std::string label = index >= 0 && index < static_cast<int>(d.buttons.size()) ? d.buttons[index] : std::string();
    logLine("Dialog \"" + d.title + "\": " + label);
    if (d.onAnswer) {
        auto cb = std::move(d.onAnswer);
        if (Runtime::get().started())
            Runtime::get().post([cb, index, label] { cb(index, label); });
        else
            cb(index, label);
    }
}

}  // namespace

// A dialog without buttons gets "OK", so that it can be answered. A view is built only if no other
// dialog was queued; otherwise answer() builds it when its turn comes.
void Dialogs::show(DialogSpec spec) {
    auto& s = st();
    if (spec.buttons.empty()) spec.buttons.push_back("OK");
    logLine("Dialog: \"" + spec.title + "\"");
    s.queue.push_back(std::move(spec));
    if (s.queue.size() == 1) buildView();
}

bool Dialogs::isOpen() { return !st().queue.empty(); }

// Points into the queue, so the pointer must not be kept across show(), answer(), press() or
// reset(), which can move or destroy the element.
const DialogSpec* Dialogs::current() { return st().queue.empty() ? nullptr : &st().queue.front(); }

// Answers the front dialog as a click would. The label must match exactly, and the first of
// several equal labels wins.
bool Dialogs::press(const std::string& label) {
    auto& s = st();
    if (s.queue.empty()) return false;
    const auto& b = s.queue.front().buttons;
    for (int i = 0; i < static_cast<int>(b.size()); ++i)
        if (b[i] == label) {
            // This erases the dialog that b refers to, so b must not be used afterwards and the
            // loop has to end here.
            answer(i);
            return true;
        }
    return false;
}

// The text is remembered and logged even without a started runtime. A new toast replaces the one
// still showing.
void Dialogs::toast(const std::string& text, double ms) {
    auto& s = st();
    s.lastToast = text;
    logLine("Toast: " + text);
    if (!Runtime::get().started()) return;
    if (auto old = s.toast.lock())
        if (auto* p = old->parent()) p->removeChild(old.get());
    auto t = makeText(text, 400, 36, 16, false, 0xFFFFFF, TextAlign::Center);
    t->setName("toast");
    t->background = true;
    t->backgroundColor = 0x303030;
    t->setPosition(200, 400);
    Runtime::get().overlay().addChild(t);
    s.toast = t;
    // The timer and the tween's callback hold only weak pointers, so they do not keep a replaced
    // toast alive and find nothing to do once it is gone.
    std::weak_ptr<TextField> weak = t;
    // The fade is part of the given time: 2000 ms is 1700 shown and 300 fading, 400 ms is 200 and
    // 200. The tween takes seconds, hence the division by 1000.
    double fade = std::min(300.0, ms / 2);
    delay(std::max(0.0, ms - fade), [weak, fade] {
        auto tf = weak.lock();
        if (!tf) return;
        TweenProps p;
        p.alpha = 0;
        Tween::to(tf, fade / 1000.0, p, Ease::Linear, [weak] {
            if (auto tf2 = weak.lock())
                if (auto* parent = tf2->parent()) parent->removeChild(tf2.get());
        });
    }, t);
}

std::string Dialogs::lastToast() { return st().lastToast; }

// Waiting dialogs are dropped without calling their onAnswer.
void Dialogs::reset() {
    auto& s = st();
    dropView();
    s.queue.clear();
    if (auto old = s.toast.lock())
        if (auto* p = old->parent()) p->removeChild(old.get());
    s.toast.reset();
    s.lastToast.clear();
}

}  // namespace rt

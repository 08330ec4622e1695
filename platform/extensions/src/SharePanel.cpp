#include "SharePanel.h"

#include <memory>
#include <vector>

#include "AdViews.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Display.h"
#include "rt/Host.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace platform::extensions {
namespace {

constexpr double kW = 460, kPad = 18, kBtnH = 42, kMsgH = 76;

struct PanelState {
    std::vector<ShareRequest> queue;  // front is the open one
    std::shared_ptr<rt::Sprite> view;
};

// Never destroyed: the extension that closes the panel may itself go at program exit.
PanelState& st() {
    static PanelState* s = new PanelState;
    return *s;
}

std::shared_ptr<rt::TextField> text(const std::string& t, double w, double h, double size, bool bold,
                                    std::uint32_t color) {
    auto f = std::make_shared<rt::TextField>();
    rt::TextFormat fmt;
    fmt.size = size;
    fmt.bold = bold;
    fmt.color = color;
    fmt.align = rt::TextAlign::Center;
    f->setFormat(fmt);
    f->setSize(w, h);
    f->setText(t);
    f->mouseEnabled = false;
    return f;
}

void build();

// The player's choice: the panel closes first, then the choice is carried out (so the toast of
// a copy lies over whatever shows next).
void choose(const std::string& choice) {
    auto& s = st();
    if (s.queue.empty()) return;
    ShareRequest r = std::move(s.queue.front());
    s.queue.erase(s.queue.begin());
    if (s.view) {
        if (auto* p = s.view->parent()) p->removeChild(s.view.get());
        s.view.reset();
    }
    rt::logLine("Share panel: " + choice);
    if (choice == "Copy") {
        rt::setClipboardText(r.text);
        rt::Dialogs::toast("Copied to clipboard");
    } else if (choice == "Share" && rt::Runtime::get().started()) {
        rt::Runtime::get().host().shareText(r.subject, r.text);
    }
    build();  // the next waiting request, if any
}

std::shared_ptr<rt::Sprite> button(const std::string& name, const std::string& label, double w, bool primary) {
    auto btn = std::make_shared<rt::Sprite>();
    btn->setName(name);
    btn->mouseChildren = false;
    btn->buttonMode = true;
    auto bg = std::make_shared<rt::Shape>();
    bg->setPainter([w, primary](rt::Canvas& c) {
        rt::Gradient g;
        g.y1 = kBtnH;
        g.stops = primary ? std::vector<rt::Gradient::Stop>{{0, rt::Color::rgb(0xB86A3C)}, {1, rt::Color::rgb(0x6A3520)}}
                          : std::vector<rt::Gradient::Stop>{{0, rt::Color::rgb(0x8A9097)}, {1, rt::Color::rgb(0x2A2D31)}};
        c.setFill(g);
        c.beginPath();
        c.roundRect(0, 0, w, kBtnH, 8);
        c.fill();
        c.setStroke(rt::Color::rgb(0x000000, 0.7));
        c.setLineWidth(2);
        c.stroke();
    }, {0, 0, w, kBtnH});
    btn->addChild(bg);
    auto t = text(label, w, kBtnH, 17, true, 0xE8E4DA);
    t->setY((kBtnH - 17 * 1.25) / 2 - 2);
    btn->addChild(t);
    btn->addEventListener(rt::ev::Click, [label](rt::Event&) { choose(label); });
    return btn;
}

void build() {
    auto& s = st();
    if (s.view || s.queue.empty() || !rt::Runtime::get().started()) return;
    const ShareRequest& r = s.queue.front();
    auto view = std::make_shared<rt::Sprite>();
    view->setName(kSharePanelName);

    // Beside the panel: a tap there dismisses it, as on a phone.
    auto dim = std::make_shared<rt::Shape>();
    dim->setName("dim");
    dim->setPainter([](rt::Canvas& c) {
        c.setFill(rt::Color::rgb(0x05060A, 0.55));
        c.fillRect(0, 0, rt::kStageWidth, rt::kStageHeight);
    }, rt::kStageRect);
    dim->addEventListener(rt::ev::Click, [](rt::Event&) { choose("Cancel"); });
    view->addChild(dim);

    const double h = kPad + 26 + 22 + kMsgH + kPad + kBtnH + kPad;
    const double px = (rt::kStageWidth - kW) / 2, py = (rt::kStageHeight - h) / 2;
    auto panel = std::make_shared<rt::Shape>();
    panel->setName("panel");
    panel->setPainter([h](rt::Canvas& c) {
        rt::Gradient g;
        g.y1 = h;
        g.stops = {{0, rt::Color::rgb(0x3A4047)}, {1, rt::Color::rgb(0x1C1F23)}};
        c.setFill(g);
        c.beginPath();
        c.roundRect(0, 0, kW, h, 14);
        c.fill();
        c.setStroke(rt::Color::rgb(0x8C4A2B));
        c.setLineWidth(3);
        c.stroke();
        // The text as it will be sent, on a lighter card.
        c.setFill(rt::Color::rgb(0x0F1114, 0.8));
        c.beginPath();
        c.roundRect(kPad - 6, kPad + 48 - 4, kW - 2 * kPad + 12, kMsgH + 8, 8);
        c.fill();
    }, {0, 0, kW, h});
    panel->setPosition(px, py);
    view->addChild(panel);

    // Title, subject line and message, one under the other.
    const struct {
        const char* name;
        const std::string* text;
        double dy, h, size;
        bool bold;
        std::uint32_t color;
    } lines[] = {{"title", &r.title, 0, 26, 19, true, 0xF2B84B},
                 {"subject", &r.subject, 24, 22, 14, false, 0xB9B4AA},
                 {"message", &r.text, 48, kMsgH, 14, false, 0xE8E4DA}};
    static const std::string kShare = "Share";
    for (const auto& l : lines) {
        const std::string& t = l.text == &r.title && r.title.empty() ? kShare : *l.text;
        auto f = text(t, kW - 2 * kPad, l.h, l.size, l.bold, l.color);
        f->setName(l.name);
        f->setPosition(px + kPad, py + kPad + l.dy);
        view->addChild(f);
    }

    // Instance name and label of each button; Share only where the host has a share sheet.
    static constexpr const char* kChoices[][2] = {{"share", "Share"}, {"copy", "Copy"}, {"cancel", "Cancel"}};
    const size_t first = rt::Runtime::get().host().canShareText() ? 0 : 1;
    const double gap = 12, n = double(3 - first);
    const double bw = (kW - 2 * kPad - gap * (n - 1)) / n;
    for (size_t i = first; i < 3; ++i) {
        auto b = button(kChoices[i][0], kChoices[i][1], bw, i == first);
        b->setPosition(px + kPad + double(i - first) * (bw + gap), py + h - kPad - kBtnH);
        view->addChild(b);
    }
    // The back key dismisses the panel, as it does a phone's share sheet: the game behind it
    // does not hear that press.
    view->addEventListener(rt::ev::KeyDown, [](rt::Event& e) {
        if (e.key != rt::Key::Back) return;
        e.preventDefault();
        e.stopPropagation();
        choose("Cancel");
    });
    s.view = view;
    // Beneath a full-screen ad, which covers it until the ad is closed.
    showAdView(view);
    rt::logLine(std::string("Share panel: \"") + r.text + "\"" +
                (fullScreenAdShown() ? " (waits beneath a full-screen ad)" : ""));
}

}  // namespace

void openSharePanel(ShareRequest request) {
    auto& s = st();
    // A panel taken off the screen by others (the runtime shut down) is answered by nobody.
    if (s.view && !s.view->parent()) {
        s.view.reset();
        if (!s.queue.empty()) s.queue.erase(s.queue.begin());
    }
    s.queue.push_back(std::move(request));
    build();
}

bool sharePanelOpen() { return st().view != nullptr; }

void closeSharePanel() {
    auto& s = st();
    s.queue.clear();
    if (s.view) {
        if (auto* p = s.view->parent()) p->removeChild(s.view.get());
        s.view.reset();
    }
}

}  // namespace platform::extensions

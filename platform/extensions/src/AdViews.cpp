/*
 * Draws the test ads and stacks them in the runtime's overlay. A maker returns a view that is not
 * yet on screen, a placer moves a banner, and showAdView and removeAdView put the view in and take
 * it out; the caller keeps the pointer in between. Stacking order and fullScreenAdShown go by
 * instance names alone, so the names the makers set must stay in step with layerOf.
 */
#include "AdViews.h"

#include <algorithm>

#include "rt/Device.h"
#include "rt/Runtime.h"
#include "rt/Function.h"
#include "rt/Text.h"

namespace platform::extensions {
namespace {

constexpr const char* kAdPrefix = "testAd";

// Each axis scales on its own: on a screen twice as wide as the stage, 100 px become 50 units. The
// floor of 1 keeps a screen size of zero from dividing by zero.
double toStageX(double px) { return px * rt::kStageWidth / std::max(1, rt::device().screenWidth); }
double toStageY(double px) { return px * rt::kStageHeight / std::max(1, rt::device().screenHeight); }

void paintLabel(rt::Canvas& c, const std::string& text, double x, double y, double size, std::uint32_t color,
                bool bold, rt::TextAlign align) {
    rt::Font f;
    f.size = size;
    f.bold = bold;
    c.setFill(rt::Color::rgb(color));
    c.fillText(text, x, y, f, align);
}

}  // namespace

// Changes both values in place. Any negative number counts as the special size, not just -1 and
// -2, while 0 stays 0.
void resolveBannerPixels(int& widthPx, int& heightPx) {
    if (widthPx < 0) widthPx = rt::device().screenWidth;
    if (heightPx < 0) heightPx = 50;
}

std::shared_ptr<rt::Shape> makeBanner(const std::string& network, int widthPx, int heightPx) {
    resolveBannerPixels(widthPx, heightPx);
    // Cut to the stage so that placeBanner never gets negative free space. The size text still
    // shows the resolved pixels, not the cut size.
    const double w = std::min(rt::kStageWidth, toStageX(widthPx)), h = std::min(rt::kStageHeight, toStageY(heightPx));
    auto banner = std::make_shared<rt::Shape>();
    banner->setName(std::string(kAdPrefix) + "Banner");
    const std::string label = "Test ad \xC2\xB7 " + network;
    const std::string sizeText = std::to_string(widthPx) + " x " + std::to_string(heightPx);
    banner->setPainter([w, h, label, sizeText](rt::Canvas& c) {
        rt::Gradient g;
        g.x0 = 0, g.y0 = 0, g.x1 = 0, g.y1 = h;
        g.stops = {{0, rt::Color::rgb(0x2E4A7A)}, {1, rt::Color::rgb(0x18294A)}};
        c.setFill(g);
        c.fillRect(0, 0, w, h);
        c.setStroke(rt::Color::rgb(0xF2C14E));
        c.setLineWidth(1.5);
        c.beginPath();
        // Inset by half the line width of 1.5, so the whole stroke stays inside the banner's
        // bounds.
        c.rect(0.75, 0.75, w - 1.5, h - 1.5);
        c.stroke();
        // 42% of the height, held between 7 and 16: a height of 30 gives 12.6, 50 gives 16 and 10
        // gives 7.
        const double size = std::max(7.0, std::min(16.0, h * 0.42));
        paintLabel(c, label, w / 2, h / 2 - size * 0.65, size, 0xFFFFFF, true, rt::TextAlign::Center);
        if (h >= 28 && w >= 300) paintLabel(c, sizeText, w - 4, h - size * 0.8 - 2, size * 0.55, 0xC9D6EE, false, rt::TextAlign::Right);
    }, {0, 0, w, h});
    return banner;
}

void placeBanner(rt::DisplayObject& banner, int position) {
    const rt::Rect b = banner.selfBounds();
    if (position < 1 || position > 9) position = 8;
    // Codes run row by row from the top left. Code 8 gives column 1 and row 2: half of the free
    // width and all of the free height, so bottom centre.
    const int col = (position - 1) % 3, row = (position - 1) / 3;
    banner.setPosition(col * (rt::kStageWidth - b.width) / 2, row * (rt::kStageHeight - b.height) / 2);
}

void placeBannerAt(rt::DisplayObject& banner, double xPx, double yPx) {
    banner.setPosition(toStageX(xPx), toStageY(yPx));
}

// Neither way of closing removes the view; that is left to onClose. The key listener moves onClose
// away, so the click listener has to take its copy first.
std::shared_ptr<rt::Sprite> makeFullScreenAd(const char* network, const char* kind, rt::Function<void()> onClose) {
    auto view = std::make_shared<rt::Sprite>();
    view->setName(std::string(kAdPrefix) + kind);
    auto back = std::make_shared<rt::Shape>();
    back->setName("cover");
    // Both texts are copied into strings, so painting does not depend on the caller's pointers.
    back->setPainter([title = std::string("Test ad \xC2\xB7 ") + network, kind = std::string(kind)](rt::Canvas& c) {
        rt::Gradient g;
        g.kind = rt::Gradient::Kind::Radial;
        g.x0 = 400, g.y0 = 200, g.r0 = 10, g.x1 = 400, g.y1 = 240, g.r1 = 520;
        g.stops = {{0, rt::Color::rgb(0x33507F)}, {1, rt::Color::rgb(0x0F1A2E)}};
        c.setFill(g);
        c.fillRect(0, 0, rt::kStageWidth, rt::kStageHeight);
        c.setStroke(rt::Color::rgb(0xF2C14E));
        c.setLineWidth(3);
        c.beginPath();
        c.roundRect(150, 130, 500, 220, 18);
        c.stroke();
        paintLabel(c, title, 400, 180, 34, 0xFFFFFF, true, rt::TextAlign::Center);
        paintLabel(c, kind, 400, 240, 22, 0xC9D6EE, false, rt::TextAlign::Center);
        paintLabel(c, "Tap \xC3\x97 to close", 400, 290, 16, 0x9FB3D6, false, rt::TextAlign::Center);
    }, rt::kStageRect);
    view->addChild(back);

    auto close = std::make_shared<rt::Shape>();
    close->setName("close");
    close->buttonMode = true;
    close->setPainter([](rt::Canvas& c) {
        c.setFill(rt::Color::rgb(0xFFFFFF, 0.92));
        c.beginPath();
        c.arc(24, 24, 22, 0, 6.283185307179586);
        c.fill();
        c.setStroke(rt::Color::rgb(0x18294A));
        c.setLineWidth(4);
        c.setLineCap(rt::LineCap::Round);
        c.beginPath();
        c.moveTo(15, 15);
        c.lineTo(33, 33);
        c.moveTo(33, 15);
        c.lineTo(15, 33);
        c.stroke();
    }, {0, 0, 48, 48});
    close->setPosition(740, 12);
    // Both listeners hold a copy of onClose (its captures are weak).
    close->addEventListener(rt::ev::Click, [onClose](rt::Event&) {
        if (onClose) onClose();
    });
    view->addChild(close);
    // The back key closes it as the close button does, as on a phone; the game does not hear it.
    view->addEventListener(rt::ev::KeyDown, [onClose = std::move(onClose)](rt::Event& e) {
        // Other keys pass through untouched. The back key is swallowed even when onClose is empty.
        if (e.key != rt::Key::Back) return;
        e.preventDefault();
        e.stopPropagation();
        if (onClose) onClose();
    });
    return view;
}

namespace {
// Place in the bottom group of the overlay: 0 banner, 1 share panel, 2 full-screen ad; 3 is
// anything else (dialogs and toasts, which the runtime adds on top).
int layerOf(const rt::DisplayObject& o) {
    const std::string& n = o.name();
    if (n == kSharePanelName) return 1;
    if (!rt::startsWith(n, kAdPrefix)) return 3;
    // Every prefixed name except the banner's counts as a full-screen ad, so a new kind of ad
    // needs no change here.
    return n == std::string(kAdPrefix) + "Banner" ? 0 : 2;
}
}  // namespace

void showAdView(const rt::DisplayPtr& view) {
    if (!view || !rt::Runtime::get().started()) return;
    rt::Container& ov = rt::Runtime::get().overlay();
    // A view with an unknown name would rank as 3; the cap puts it with the full-screen ads,
    // beneath dialogs and toasts.
    const int layer = std::min(2, layerOf(*view));
    // Walks up from the bottom past views of the same or a lower layer, so a newer view lies above
    // older ones of its kind. With a banner, a full-screen ad and a dialog present, the share
    // panel gets index 1. This relies on the overlay already being in layer order.
    int index = 0;
    while (index < ov.numChildren() && layerOf(*ov.getChildAt(index)) <= layer) ++index;
    ov.addChildAt(view, index);
}

bool fullScreenAdShown() {
    if (!rt::Runtime::get().started()) return false;
    for (const auto& c : rt::Runtime::get().overlay().children())
        if (layerOf(*c) == 2 && c->visible()) return true;
    return false;
}

void removeAdView(const rt::DisplayPtr& view) {
    if (!view || !rt::Runtime::get().started()) return;
    rt::Runtime::get().overlay().removeChild(view.get());
}

}  // namespace platform::extensions

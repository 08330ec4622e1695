#pragma once
// The drawn test ads: a banner in the band its position names, and a full-screen ad that covers
// the stage until its close button (top right, "close") is tapped or the back key pressed. Sizes and points come in
// screen pixels, as the extensions take them, and are turned into stage units.
#include "rt/Function.h"
#include <memory>
#include <string>

#include "rt/Display.h"

namespace platform::extensions {

// Resolved pixel size of a banner request (-1 width: full screen width; -2 height: 50).
void resolveBannerPixels(int& widthPx, int& heightPx);

std::shared_ptr<rt::Shape> makeBanner(const std::string& network, int widthPx, int heightPx);
// Places the banner by anchor code 1 to 9 (any other code: bottom centre).
void placeBanner(rt::DisplayObject& banner, int position);
// Places the banner's top-left corner at a screen point.
void placeBannerAt(rt::DisplayObject& banner, double xPx, double yPx);

// onClose is copied into both ways of closing, so it holds nothing but weak references.
std::shared_ptr<rt::Sprite> makeFullScreenAd(const char* network, const char* kind, rt::Function<void()> onClose);

// Adds to the runtime's overlay below any open dialog or toast; removes again. From the bottom
// up: banners, the share panel, full-screen ads (which cover the share panel until closed).
void showAdView(const rt::DisplayPtr& view);
void removeAdView(const rt::DisplayPtr& view);

// The share panel's name in the overlay; it is placed by showAdView too.
inline constexpr const char* kSharePanelName = "sharePanel";
// Whether a full-screen ad covers the stage now.
bool fullScreenAdShown();

}  // namespace platform::extensions

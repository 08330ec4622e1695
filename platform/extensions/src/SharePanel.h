#pragma once
// The stand-in's share sheet: a small panel over the stage with the text to share and the
// player's choices: Copy (to the clipboard), Share (the system's own sheet, where the host has
// one) and Cancel; a tap beside the panel cancels too. Nothing is copied or shared without a
// tap. A full-screen ad shown meanwhile lies over the panel, which waits beneath it.
#include <string>

namespace platform::extensions {

struct ShareRequest {
    std::string subject;  // the app's display name (the sheet's subject line)
    std::string text;     // what is shared
    std::string title;    // the sheet's title ("Share")
};

// Opens the panel; a request made while one is open waits for it to close.
void openSharePanel(ShareRequest request);
bool sharePanelOpen();
// Closes the panel and drops waiting requests (the extension is disposed).
void closeSharePanel();

}  // namespace platform::extensions

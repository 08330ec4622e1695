#pragma once
// The app's store identities and the builders of its store links. Prefixes and contacts come
// from the build settings (config/build.json, "stores" and "links"); ids and texts are appended
// as they are, nothing is URL-encoded.
#include <string>

namespace model {

struct GameURLs {
    // The game's store package id, set at start from the build settings.
    static std::string PLAY_APP_ID;
    // The game's id in the iOS store ("" in the Google Play build).
    static std::string APPLE_APP_ID;
    static const std::string MORE_URL;  // ""

    // Contacts and home pages of the build.
    static std::string FACEBOOK_URL();
    static std::string TWITTER_URL();
    static std::string SINAWEIBO_URL();
    static std::string MY_HOME();
    static std::string MY_EMAIL();
    // Link prefixes, each ending where an id is appended.
    static std::string GAME_URL_GOOGLE();   // Google Play details page, "...?id="
    static std::string GAME_URL_APPLE();    // App Store user-reviews page, "...&id="
    static std::string GAME_URL_AMAZON();   // Amazon Appstore page, "...?p="
    static std::string GAME_URL_SAMSUNG();  // Samsung store app link
    static std::string APPLE_PRODUCT();     // App Store web page, ".../app/id"
    static std::string APPLE_REVIEW_IOS7(); // "itms-apps://.../app/id"
    static std::string AFFILIATE_TOKEN();

    // Fills APPLE_APP_ID from the build settings when it is not set yet.
    static void applyBuildConfig();

    static std::string getIosAppStoreProductUrl();                    // product page, "?mt=8"
    static std::string getIosAppStoreMarketUrl(const std::string& id);  // another app, "?ls=1&mt=8"
    static std::string getIosAppStoreReviewUrl();                     // iOS 7 form when LibConsts.isIOS7
    static std::string getGooglePlayProductUrl(const std::string& id = PLAY_APP_ID);
    static std::string getGooglePlayReviewUrl();
    static std::string getAmazonAppStoreProductUrl(const std::string& id = PLAY_APP_ID);
    static std::string getAmazonAppStoreReviewUrl();
    static std::string getSamsungAppStoreReviewUrl(const std::string& id = PLAY_APP_ID);
    // The game's own store page for the target store.
    static std::string getOwnPageUrl();

    static void resetForTest();
};

}  // namespace model

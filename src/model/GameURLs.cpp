/*
 * Builds store and contact links by joining a prefix from the build settings, an app id and, for
 * some links, a fixed query tail. Prefixes are fetched from BuildConfig on each call, so a value
 * replaced with BuildConfig::set shows in the next link. The two ids are shared static state and
 * must be filled before a link is built, since an empty id just yields a link without one.
 */
#include "model/GameURLs.h"

#include "model/BuildConfig.h"
#include "model/LibConsts.h"
#include "app/RegisterReset.h"

namespace model {

std::string GameURLs::PLAY_APP_ID;
std::string GameURLs::APPLE_APP_ID;
const std::string GameURLs::MORE_URL;

std::string GameURLs::FACEBOOK_URL() { return BuildConfig::text("links.facebook_home"); }
std::string GameURLs::TWITTER_URL() { return BuildConfig::text("links.twitter_home"); }
std::string GameURLs::SINAWEIBO_URL() { return BuildConfig::text("links.weibo_home"); }
std::string GameURLs::MY_HOME() { return BuildConfig::text("links.home"); }
std::string GameURLs::MY_EMAIL() { return BuildConfig::text("links.email"); }
std::string GameURLs::GAME_URL_GOOGLE() { return BuildConfig::text("stores.google_details"); }
std::string GameURLs::GAME_URL_APPLE() { return BuildConfig::text("stores.apple_review_legacy"); }
std::string GameURLs::GAME_URL_AMAZON() { return BuildConfig::text("stores.amazon_product"); }
std::string GameURLs::GAME_URL_SAMSUNG() { return BuildConfig::text("stores.samsung_product"); }
std::string GameURLs::APPLE_PRODUCT() { return BuildConfig::text("stores.apple_product"); }
std::string GameURLs::APPLE_REVIEW_IOS7() { return BuildConfig::text("stores.apple_review_ios7"); }
std::string GameURLs::AFFILIATE_TOKEN() { return BuildConfig::text("stores.apple_affiliate_token"); }

// An id that is already set wins over the settings. When the settings have none either, it stays
// empty and BuildConfig::text logs a line on each call.
void GameURLs::applyBuildConfig() {
    if (APPLE_APP_ID.empty()) APPLE_APP_ID = BuildConfig::text("apple_app_id");
}

// With a prefix ending in "/app/id" and the id "123", the link ends in "/app/id123?mt=8".
std::string GameURLs::getIosAppStoreProductUrl() { return APPLE_PRODUCT() + APPLE_APP_ID + "?mt=8"; }

std::string GameURLs::getIosAppStoreMarketUrl(const std::string& id) { return APPLE_PRODUCT() + id + "?ls=1&mt=8"; }

// The two forms take different prefixes, and only the iOS 7 one carries the affiliate token.
std::string GameURLs::getIosAppStoreReviewUrl() {
    if (LibConsts::isIOS7) return APPLE_REVIEW_IOS7() + APPLE_APP_ID + "?at=" + AFFILIATE_TOKEN();
    return GAME_URL_APPLE() + APPLE_APP_ID;
}

std::string GameURLs::getGooglePlayProductUrl(const std::string& id) { return GAME_URL_GOOGLE() + id; }

// The tail starts with "&" because the prefix already opened the query with "?id=".
std::string GameURLs::getGooglePlayReviewUrl() { return getGooglePlayProductUrl(PLAY_APP_ID) + "&reviewId=0"; }

std::string GameURLs::getAmazonAppStoreProductUrl(const std::string& id) { return GAME_URL_AMAZON() + id; }

// The review link is the product page itself.
std::string GameURLs::getAmazonAppStoreReviewUrl() { return getAmazonAppStoreProductUrl(PLAY_APP_ID); }

std::string GameURLs::getSamsungAppStoreReviewUrl(const std::string& id) { return GAME_URL_SAMSUNG() + id; }

// Compares the text of the store name. Any value other than the Apple and Amazon names gets the
// Google Play link, so a link comes back for each setting.
std::string GameURLs::getOwnPageUrl() {
    const std::string& store = LibConsts::targetAppStore;
    if (store == LibConsts::TARGET_APP_STORE_APPLE) return getIosAppStoreProductUrl();
    if (store == LibConsts::TARGET_APP_STORE_AMAZON) return getAmazonAppStoreProductUrl(PLAY_APP_ID);
    return getGooglePlayProductUrl(PLAY_APP_ID);
}

// Both ids are emptied, which lets applyBuildConfig() fill the Apple id anew.
void GameURLs::resetForTest() {
    PLAY_APP_ID.clear();
    APPLE_APP_ID.clear();
}

namespace {
IRONHOLD_REGISTER_RESET(&GameURLs::resetForTest)
}  // namespace

}  // namespace model

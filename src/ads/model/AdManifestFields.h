/*
 * Holds the record's fields as a macro that calls F once per row, so whoever expands the list
 * decides what a row becomes. AdManifest.h, for example, passes a macro that turns a row into a
 * member declaration with the ordinary default and drops the China one. The family macro adds nine
 * rows for one ad platform, pasting the platform word onto each key, and the main list uses it six
 * times between its common rows. Where an ordinary and a China default differ, the values come
 * from those family rows; the rows the main list writes out directly carry the same value twice.
 */
#pragma once
// The one list of the manifest record's 105 fields, in the record's order. Each entry is
// F(kind, name, default, China default); kind is FLAG, INT or TEXT. Texts whose default is a
// setting of the build start as "" here and are filled from config/build.json (sections
// "manifest" and "manifest_china") when a record is made. The record, its by-name table and its
// JSON form are all generated from this list.
#define IRONHOLD_AD_MANIFEST_FAMILY(F, word, enInter, cnInter, enBanner, cnBanner, enStart, cnStart, \
                                    enCache, cnCache, ration, enTimes, cnTimes, enBRation, cnBRation) \
    F(FLAG, ad_enable_interstitial_##word, enInter, cnInter)                                        \
    F(FLAG, ad_enable_banner_##word, enBanner, cnBanner)                                            \
    F(FLAG, ad_show_interstitial_at_game_start_##word, enStart, cnStart)                            \
    F(FLAG, ad_cache_interstitial_##word, enCache, cnCache)                                         \
    F(TEXT, ad_id1_##word, "", "")                                                                  \
    F(TEXT, ad_id2_##word, "", "")                                                                  \
    F(INT, ad_interstitial_ration_##word, ration, ration)                                          \
    F(INT, ad_interstitial_times_##word, enTimes, cnTimes)                                          \
    F(INT, ad_banner_ration_##word, enBRation, cnBRation)

// Rows become struct members in this order, and a name used twice fails to compile there. Family
// arguments go in pairs, ordinary then China, except the single ration shared by both. The baidu
// row (false, true four times, then 4, 2, 1, 100, 900) gives ad_enable_banner_baidu false, or true
// for China, ad_interstitial_ration_baidu 4 for both, ad_interstitial_times_baidu 2 or 1, and
// ad_banner_ration_baidu 100 or 900. Each line except the last must end in a backslash, and a //
// comment inside would swallow the rows after it, because lines are joined before comments are
// removed.
#define IRONHOLD_AD_MANIFEST_FIELDS(F)                                                                     \
    F(TEXT, manifest_url, "", "")                                                                          \
    F(TEXT, app_id, "", "")                                                                                \
    F(TEXT, url_moregame, "", "")                                                                          \
    F(TEXT, url_moregame_amazon, "", "")                                                                   \
    F(TEXT, url_moregame_samsung, "", "")                                                                  \
    F(TEXT, url_allgame, "", "")                                                                           \
    F(FLAG, is_landscape, true, true)                                                                      \
    F(FLAG, is_enable_rate, true, true)                                                                    \
    F(FLAG, is_enable_illegal_rate, false, false)                                                          \
    F(FLAG, is_show_interstitial_on_start, false, false)                                                   \
    F(FLAG, is_show_banner_on_game_view, false, false)                                                     \
    F(FLAG, is_show_promotion_on_start, false, false)                                                      \
    F(TEXT, promotion_app, "", "")                                                                         \
    F(FLAG, is_force_user_promotion, false, false)                                                         \
    F(FLAG, is_yes_no_both_promotion, false, false)                                                        \
    F(FLAG, is_show_promotion_on_gameing, false, false)                                                    \
    F(TEXT, promotion_app_gameing, "", "")                                                                 \
    F(FLAG, is_force_user_promotion_gameing, false, false)                                                 \
    F(FLAG, is_yes_no_both_promotion_gameing, false, false)                                                \
    F(TEXT, promotion_app_by_country, "", "")                                                              \
    F(FLAG, ad_enable_all, true, true)                                                                     \
    F(FLAG, ad_hide_banner_when_interstitial, true, true)                                                  \
    IRONHOLD_AD_MANIFEST_FAMILY(F, admob, true, false, true, false, true, false, true, false, 1, 2, 1, 100, 100) \
    IRONHOLD_AD_MANIFEST_FAMILY(F, chartboost, true, false, false, false, false, false, true, false, 2, 999, 999, 0, 0) \
    IRONHOLD_AD_MANIFEST_FAMILY(F, inmobi, false, false, false, false, false, false, false, false, 3, 2, 2, 100, 100) \
    IRONHOLD_AD_MANIFEST_FAMILY(F, baidu, false, true, false, true, false, true, false, true, 4, 2, 1, 100, 900) \
    IRONHOLD_AD_MANIFEST_FAMILY(F, iad, false, false, false, false, false, false, false, false, 5, 3, 3, 900, 100) \
    IRONHOLD_AD_MANIFEST_FAMILY(F, adcolony, false, false, false, false, false, false, false, false, 6, 0, 0, 0, 0) \
    F(TEXT, ad_id1_amazon_chartboost, "", "")                                                              \
    F(TEXT, ad_id2_amazon_chartboost, "", "")                                                              \
    F(TEXT, ad_id1_google_adcolony, "", "")                                                                \
    F(TEXT, ad_id2_google_adcolony, "", "")                                                                \
    F(FLAG, is_adcolony_danduxianshi_buheqitaguanggaoyiqixianshi, true, true)                              \
    F(FLAG, is_show_adcolony_video_icon_when_video_loaded, false, false)                                   \
    F(FLAG, is_show_walkthrough_after_adcolony_video_finish_by_default, false, false)                      \
    F(FLAG, is_show_walkthrough_after_adcolony_video_finish_by_dialog_choose, false, false)                \
    F(FLAG, is_hide_adcolony_video_icon_when_video_played_once, false, false)                              \
    F(FLAG, is_hide_adcolony_video_icon_when_video_finish_all_times, true, true)                           \
    F(FLAG, is_show_adcolony_video_only_in_wifi, true, true)                                               \
    F(FLAG, is_hide_and_show_each_video_finish_and_cached, true, true)                                     \
    F(TEXT, walkthrough, "", "")                                                                           \
    F(FLAG, is_moregame_target_one, false, false)                                                          \
    F(FLAG, is_moregame_linkto_all_apps, true, true)                                                       \
    F(TEXT, sequel_app, "", "")                                                                            \
    F(TEXT, app_link, "", "")                                                                              \
    F(INT, interstitial_frequency, 5, 5)                                                                   \
    F(INT, interstitial_frequency_gameFail, 1, 1)                                                          \
    F(TEXT, ad_interstitial_gameFail, "chartboost", "chartboost")                                          \
    F(INT, hints_rate, 5, 5)                                                                               \
    F(INT, hints_share, 5, 5)                                                                              \
    F(FLAG, rate_for_walkthrough, true, true)                                                              \
    F(FLAG, share_for_walkthrough, false, false)                                                           \
    F(INT, hints_default, 5, 5)                                                                            \
    F(FLAG, promotion_enable, false, false)                                                                \
    F(TEXT, wechatAppId, "", "")                                                                           \
    F(FLAG, is_scale_y_small_banner, false, false)                                                         \
    F(FLAG, is_scale_y_large_banner, true, true)

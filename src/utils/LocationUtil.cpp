/*
 * Compares the platform's language code exactly, case included, so plain "zh" passes neither the
 * "zh-CN" nor the "zh-TW" test.
 */
#include "utils/LocationUtil.h"

#include "rt/Device.h"

namespace utils {

std::string LocationUtil::language() { return rt::device().language; }
bool LocationUtil::isLocatedInChina() { return language() == "zh-CN"; }
bool LocationUtil::isLocatedInTaiwan() { return language() == "zh-TW"; }
bool LocationUtil::isLocatedInRussian() { return language() == "ru"; }

}  // namespace utils

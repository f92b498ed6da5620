/*
 * Checks two static helpers of DesktopPlatform: one reduces a locale string to its language code,
 * the other decides which addresses may be opened.
 */
#include <gtest/gtest.h>

#include "engine/platform/DesktopPlatform.h"

namespace {

using engine::DesktopPlatform;

TEST(DesktopPlatform, LanguageFromLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de"}, {"zh_CN", "zh"}, {"ja", "ja"}, {"pt_BR:en", "pt"}, {"C", ""},
      {"POSIX", ""},         {"", ""}};
  for (auto [locale, code] : cases) EXPECT_EQ(DesktopPlatform::LanguageFromLocale(locale), code) << locale;
}

TEST(DesktopPlatform, OnlyPlainWebAddressesOpen) {
  EXPECT_TRUE(DesktopPlatform::IsOpenableUrl("https://example.org/invite"));
  EXPECT_TRUE(DesktopPlatform::IsOpenableUrl("http://example.org"));
  // Covers other schemes, a missing host, embedded whitespace or line breaks, option-like text and
  // a malformed scheme separator.
  for (const char* bad : {"file:///etc/passwd", "https://", "javascript:alert(1)", "https://a.org/ x",
                          "https://a.org/\n--flag", "--help", "HTTPS//x"}) {
    EXPECT_FALSE(DesktopPlatform::IsOpenableUrl(bad)) << bad;
  }
}

}  // namespace

#include "publish/SiteAddress.h"

#include <gtest/gtest.h>

namespace tarvex {
namespace {

TEST(SiteAddress, AcceptsTheProtocolsAndRefusesWhatWouldLeakOrEscape) {
    struct TCase {
        const char* Text;
        const char* Folder; // nullptr: refused
        const char* ErrorPart;
    };
    const TCase cases[] = {
        {"sftp://anna@example.org:2222/var/www/menu", "/var/www/menu", ""},
        {"sftp://example.org/~/public_html/", "~/public_html", ""},
        {"ftps://example.org/site/M%C3%BCll", "/site/M\xC3\xBCll", ""},
        {"davs://[2001:db8::1]:8443/dav", "/dav", ""},
        {"dav://192.168.1.9/site", "/site", ""},
        {"ftp://example.org/site", nullptr, "unencrypted"},
        {"dav://example.org/site", nullptr, "davs://"},
        {"sftp://example.org/site/../etc", nullptr, "\"..\""},
        {"sftp://example.org/site/%2E%2E/etc", nullptr, "\"..\""},
        {"sftp://anna:secret@example.org/site", nullptr, "password"},
        {"sftp://example.org:99999/site", nullptr, "port"},
        {"example.org/site", nullptr, "protocol"},
    };
    for (const TCase& c : cases) {
        const TSiteAddressResult result = ParseSiteAddress(c.Text);
        if (c.Folder) {
            ASSERT_TRUE(result.Address) << c.Text << ": " << result.Error.English();
            EXPECT_EQ(result.Address->Folder, c.Folder) << c.Text;
        } else {
            EXPECT_FALSE(result.Address) << c.Text;
            EXPECT_NE(result.Error.English().find(c.ErrorPart), std::string::npos)
                << c.Text << ": " << result.Error.English();
            // The translator gets the sentence; the author's address goes in as it was typed.
            ASSERT_NE(result.Error.Context, nullptr) << c.Text;
            EXPECT_STREQ(result.Error.Context, "Publish");
            EXPECT_EQ(result.Error.Source.find("example.org"), std::string::npos) << result.Error.Source;
        }
    }
    EXPECT_EQ(ParseSiteAddress("sftp://example.org:0/site").Error.English(),
              "The port in sftp://example.org:0/site is not a number from 1 to 65535.");
    const TSiteAddress full = *ParseSiteAddress("sftp://anna@example.org:2222/x").Address;
    EXPECT_EQ(full.User, "anna");
    EXPECT_EQ(full.Host, "example.org");
    EXPECT_EQ(full.Port, 2222);
}

} // namespace
} // namespace tarvex

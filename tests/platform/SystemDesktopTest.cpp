/*
 * Tests the network check on hand-made interface lists, and the random source by counting pairs of
 * draws.
 */
#include "platform/SystemDesktop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

#include <ifaddrs.h>
#include <net/if.h>

namespace {

TEST(SystemDesktop, TheNetworkNeedsAnInterfaceThatIsUpWithAnAddressAndIsNotLoopback) {
    struct Case {
        unsigned flags;
        sa_family_t family;
        bool connected;
    };
    for (const auto [flags, family, connected] : {Case{IFF_UP, AF_INET, true},
                                                  {IFF_UP, AF_INET6, true},
                                                  {IFF_UP, AF_PACKET, false},
                                                  {0, AF_INET, false},
                                                  {IFF_UP | IFF_LOOPBACK, AF_INET, false}}) {
        sockaddr address{};
        address.sa_family = family;
        ifaddrs second{};
        second.ifa_flags = flags;
        second.ifa_addr = &address;
        // A leading entry that is up but has a null address. It must be passed over without being
        // read, and the search must go on to the second entry.
        ifaddrs withoutAddress{};
        withoutAddress.ifa_flags = IFF_UP;
        withoutAddress.ifa_next = &second;
        EXPECT_EQ(anyInterfaceConnected(&withoutAddress), connected) << flags << ' ' << family;
    }
}

TEST(SystemDesktop, DrawsAreUniformAndIndependentThoughEachIsReseeded) {
    const QTemporaryDir folder;
    // Set before the SystemDesktop exists, so that whatever it looks up there falls in a temporary
    // folder.
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    SystemDesktop desktop;
    const auto drawThird = [&desktop] {
        // Reseeding before each draw would expose seeds that follow one another too closely, as
        // successive draws would then be related.
        desktop.reseedRandom();
        // Draws below 1 give 0, 1 or 2; a draw of exactly 1 would give 3, which at() rejects by
        // throwing.
        return static_cast<std::size_t>(desktop.nextRandom() * 3);
    };

    std::array<std::array<int, 3>, 3> pairs{};
    for (int count = 0; count < 4500; ++count) {
        const std::size_t first = drawThird();
        ++pairs.at(first).at(drawThird());
    }
    for (const auto& row : pairs) {
        for (const int count : row) {
            // 4500 pairs over 9 equally likely outcomes give 500 each, with a deviation of about
            // 21, the root of 500 × 8/9.
            EXPECT_NEAR(count, 500, 150); // Seven standard deviations.
        }
    }
}

} // namespace

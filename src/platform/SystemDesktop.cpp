/*
 * Carries out the program's requests to the system: saving files, looking for a network, opening
 * addresses, drawing random numbers and ending the event loop. The constructor settles the
 * configuration folder once, and later calls only hand that path back. Random draws share one
 * generator, which reseedRandom restarts from the clock; before the first reseeding it follows the
 * fixed sequence of a default mt19937.
 */
#include "platform/SystemDesktop.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <chrono>

#include <ifaddrs.h>
#include <net/if.h>

SystemDesktop::SystemDesktop() {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    folder.mkpath(".");
    configFolder_ = folder.filesystemAbsolutePath();
}

void SystemDesktop::saveFile(const std::filesystem::path& path, std::string_view bytes) {
    replaceFile(path, bytes);
}

bool SystemDesktop::IsNetworkAlive() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // A list that can't be read counts as no network, and there is nothing to free.
        return false;
    }
    const bool alive = anyInterfaceConnected(interfaces);
    freeifaddrs(interfaces);
    return alive;
}

void SystemDesktop::ShellExecuteA(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void SystemDesktop::reseedRandom() {
    const std::chrono::nanoseconds now = std::chrono::steady_clock::now().time_since_epoch();
    // seed_seq scrambles, so that close readings of the clock give unrelated values.
    std::seed_seq seed{now.count(), now.count() >> 32};
    random_.seed(seed);
}

float SystemDesktop::nextRandom() {
    // 24 bits fit a float exactly, so no rounding can carry the value up to 1.
    return static_cast<float>(random_() >> 8) * 0x1p-24F;
}

void SystemDesktop::endProgram() {
    QCoreApplication::exit(0); // quit() would first ask every window to close.
}

bool anyInterfaceConnected(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // Of the two flags only IFF_UP may be set, so loopback fails even when it is up.
        const bool up = (entry->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP;
        // getifaddrs leaves the address null for an interface that has none.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (up && (family == AF_INET || family == AF_INET6)) {
            return true;
        }
    }
    return false;
}

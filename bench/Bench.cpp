// Measures the game, from outside, beside a bare window. Usage: bench PATH-OF-THE-GAME

#include "desktop/GameOnScreen.h"

#include <QDir>

#include <cstdio>
#include <exception>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

// An odd count makes the median a real middle sample: 31 starts give index 15, the 16th in order,
// and 5 sittings give index 2. The 5 x 20 clicks make 100 samples, where index 50 is the upper of
// the two middle ones.
constexpr int starts = 31;
constexpr int sittings = 5;
constexpr int clicksPerSitting = 20;

constexpr QPoint screenCentre = QRect(QPoint(), VirtualDesktop::screenSize).center();
// Compared exactly by waitForColor(), so a desktop style that paints windows in another grey would
// never end the wait.
constexpr QColor bareWindowColor(239, 239, 239);

// Takes a copy, so sorting leaves the caller's samples in the order they were taken. With no
// samples, at(0) throws and main() reports it.
double median(Samples samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Skips word by word to the label and reads the number after it, in kB: 51200 gives 50. If the
// file can't be read or has no such label, the result is 0.
double residentMegabytes(const Program& program) {
    std::ifstream status("/proc/" + std::to_string(program.processId()) + "/status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Adds up the first field of every thread's schedstat, its time on a CPU in nanoseconds. The
// process's own schedstat would cover the main thread alone.
double cpuMilliseconds(const Program& program) {
    const QDir threads(QString("/proc/%1/task").arg(program.processId()));
    double total = 0;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        double nanoseconds = 0;
        std::ifstream(threads.filePath(thread + "/schedstat").toStdString()) >> nanoseconds;
        total += nanoseconds / 1e6;
    }
    return total;
}

// Divides by the time that really passed, as a sleep can overrun. 15 ms of CPU in 3000 ms is 0.5 %
// of one core; several busy threads can exceed 100.
double idleCpuPercent(const Program& program) {
    const auto start = Clock::now();
    const double before = cpuMilliseconds(program);
    std::this_thread::sleep_for(3s);
    return 100 * (cpuMilliseconds(program) - before) / millisecondsSince(start);
}

class Bench {
public:
    explicit Bench(QString game) : game_(std::move(game)) {}

    /// Returns whether every target was met.
    bool run() {
        // Alternating the two programs spreads a slow drift of the machine's speed over both
        // medians, whose ratio is what report() judges.
        for (int count = 0; count < starts; ++count) {
            bareStart_.push_back(timeStart(BARE_WINDOW_PROGRAM, bareWindowColor));
            gameStart_.push_back(timeStart(game_, Qt::white));
        }
        for (int count = 0; count < sittings; ++count) {
            measureBareWindow();
            measureGame();
        }
        return report();
    }

private:
    void waitFor(QPoint point, const std::function<bool(QColor)>& wanted) const {
        const auto changed = [&] { return wanted(screen_.pixel(point)); };
        waitUntil("a pixel to change", changed, 200us);
    }

    void waitForColor(QPoint point, QColor color) const {
        waitFor(point, [color](QColor seen) { return seen == color; });
    }

    // An empty screen first, so that no pixel read later belongs to the previous program. The
    // settings file goes before the launch, or colours saved by the last sitting's swatch clicks
    // would still be there when the game starts.
    [[nodiscard]] std::unique_ptr<Program> launchAlone(const QString& path) const {
        waitUntil("an empty screen", [this] { return screen_.windows().empty(); });
        QFile::remove(desktop_.home() + "/.config/TicTacToe.txt");
        return desktop_.launch(path);
    }

    // The clock starts before the launch, so creating the process counts. The watched point is 20
    // pixels above the centre, well inside the bare window, which reaches 100 pixels above it.
    [[nodiscard]] double timeStart(const QString& path, QColor windowColor) const {
        waitForColor(screenCentre, Qt::black);
        const auto start = Clock::now();
        const auto program = desktop_.launch(path);
        waitForColor(screenCentre - QPoint(0, 20), windowColor);
        return millisecondsSince(start);
    }

    // Measures from the click to the first different colour at `watched`, which may lie in another
    // window than `clicked`. The click must change that pixel, or the wait can't succeed. The old
    // colour is read before the clock starts, so that this reading isn't timed.
    [[nodiscard]] double timeClick(QPoint clicked, QPoint watched) const {
        std::this_thread::sleep_for(50ms); // Lets the last click's work end.
        const QColor before = screen_.pixel(watched);
        const auto start = Clock::now();
        screen_.click(clicked);
        waitFor(watched, [before](QColor seen) { return seen != before; });
        return millisecondsSince(start);
    }

    void measureBareWindow() {
        const auto program = launchAlone(BARE_WINDOW_PROGRAM);
        waitForColor(screenCentre, bareWindowColor);
        // Start-up work may go on after the first paint, so the memory is read a little later.
        std::this_thread::sleep_for(500ms);
        bareMemory_.push_back(residentMegabytes(*program));
    }

    void measureGame() {
        const auto program = launchAlone(game_);
        const auto click = [this](QPoint point) { screen_.click(point); };
        waitForActive(screen_, menuArea, "the menu");
        startMatch(screen_, soloArea, click);
        startMatch(screen_, mateArea, click);

        const QPoint cell = mateArea.topLeft() + cellCentre(5);
        // Each round must end with the cell empty again, or the next click would fall on a taken
        // cell and change nothing. A game left unfinished doesn't pass the opening on, so the same
        // side opens every round.
        for (int count = 0; count < clicksPerSitting; ++count) {
            const QColor empty = screen_.pixel(cell);
            cellClick_.push_back(timeClick(cell, cell));
            click(mateArea.topLeft() + nuevaPartida);
            waitForColor(cell, empty);
        }

        click(mateArea.topLeft() + coloresCommand);
        waitForActive(screen_, coloresArea, "the colour window");
        for (int count = 0; count < clicksPerSitting; ++count) {
            // These two differ in all three components, so each click saves four times.
            const QPoint swatch = swatchCentre(count % 2 == 0 ? 3 : 7);
            // Alternating matters: the same swatch twice would leave the background as it was, and
            // timeClick() would wait in vain.
            swatchClick_.push_back(timeClick(swatch, mateArea.topLeft() + background));
        }

        // Taken last, with the menu, both matches and the colour window loaded, and after all the
        // clicks.
        idleCpu_.push_back(idleCpuPercent(*program));
        gameMemory_.push_back(residentMegabytes(*program));
    }

    [[nodiscard]] bool report() const {
        bool allMet = true;
        // The limit itself still counts as met: 240 ms against 200 ms is 1.20, which passes 1.2. A
        // ratio over a zero reading is infinite or NaN, and both come out as MISSED.
        const auto row = [&allMet](const char* figure, double value, double most) {
            std::printf("%-42s %7.2f   at most %5.2f   %s\n", figure, value, most,
                        value <= most ? "met" : "MISSED");
            allMet = allMet && value <= most;
        };
        std::printf("Medians. Start: game %.1f ms, bare window %.1f ms. "
                    "Memory: game %.1f MiB, bare window %.1f MiB.\n",
                    median(gameStart_), median(bareStart_), median(gameMemory_),
                    median(bareMemory_));
        row("start to first window, x bare window", median(gameStart_) / median(bareStart_), 1.2);
        row("memory with four windows, x bare window", median(gameMemory_) / median(bareMemory_),
            1.35);
        row("click on a cell to changed pixel, ms", median(cellClick_), 16);
        row("click on a swatch to changed pixel, ms", median(swatchClick_), 16);
        row("idle CPU with four windows, % of a core", median(idleCpu_), 0.5);
        return allMet;
    }

    QString game_;
    VirtualDesktop desktop_;
    // Refers into `desktop_`, so it must stay declared after it.
    const XDisplay& screen_ = desktop_.display();

    Samples bareStart_;
    Samples gameStart_;
    Samples bareMemory_;
    Samples gameMemory_;
    Samples cellClick_;
    Samples swatchClick_;
    Samples idleCpu_;
};

} // namespace

// Exits with 0 if every target was met, 1 if one was missed, and 2 for wrong usage or a
// measurement that failed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: bench PATH-OF-THE-GAME\n", stderr);
        return 2;
    }
    try {
        // Built inside the try block, so that a virtual desktop that fails to start also ends in
        // status 2.
        return Bench(argv[1]).run() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 2;
    }
}

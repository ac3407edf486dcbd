#pragma once

#include <QTimer>

#include <chrono>

/// Ticks until it is stopped. Setting the interval of a running timer restarts its count.
class Timer : public QTimer {
public:
    /// The timer starts out stopped.
    Timer(QObject* form, std::chrono::milliseconds interval) : QTimer(form) {
        setTimerType(Qt::PreciseTimer);
        setInterval(interval);
    }
};

#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace backlot {

// The numbers behind an area chart (the weekly box office of a movie): the series scaled into the unit
// square (x left to right, y from the bottom), a rounded top of the value axis with its tick labels,
// and the week labels. QML draws it with QtQuick.Shapes.
class AreaChartData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QVariantList points READ points NOTIFY changed)
    Q_PROPERTY(double top READ top NOTIFY changed)
    Q_PROPERTY(QStringList valueLabels READ valueLabels NOTIFY changed)
    Q_PROPERTY(QStringList weekLabels READ weekLabels NOTIFY changed)

public:
    // Tick labels on the value axis, from the bottom (0) to the top.
    static constexpr int TICKS = 4;

    explicit AreaChartData(QObject* parent = nullptr) : QObject(parent) {}

    QVariantList values() const;
    void setValues(const QVariantList& list);
    void setSeries(std::vector<double> series);

    // {x, y} maps in 0..1; a single value is drawn as a flat line across.
    QVariantList points() const;
    // The smallest 1, 2 or 5 times a power of ten at or above the largest value (1 for an empty or
    // all-zero series; negative values count as 0).
    double top() const;
    // Helper::formatMoney of each tick value, bottom first (TICKS + 1 labels).
    QStringList valueLabels() const;
    // "1", "2", ... one per value.
    QStringList weekLabels() const;

    const std::vector<double>& series() const { return data; }
    // 1, 2 or 5 times a power of ten, at or above `value`.
    static double niceCeiling(double value);

signals:
    void changed();

private:
    std::vector<double> data;
};

}  // namespace backlot

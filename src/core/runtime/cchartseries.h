#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class CChartModel;

// A chart block's data as the series a QML chart draws, read again after
// every change of the model. Lines: one series per line with its points.
// Pie: one slice per row. Bars: one set per row over the categories.
class CChartSeries : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int chartType READ chartType NOTIFY changed)
    Q_PROPERTY(QVariantList series READ series NOTIFY changed)
    Q_PROPERTY(QStringList categories READ categories NOTIFY changed)
    Q_PROPERTY(double minX READ minX NOTIFY changed)
    Q_PROPERTY(double maxX READ maxX NOTIFY changed)
    Q_PROPERTY(double minY READ minY NOTIFY changed)
    Q_PROPERTY(double maxY READ maxY NOTIFY changed)

public:
    explicit CChartSeries(QObject *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    int chartType() const { return m_type; }
    QVariantList series() const { return m_series; }
    QStringList categories() const { return m_categories; }
    double minX() const { return m_minX; }
    double maxX() const { return m_maxX; }
    double minY() const { return m_minY; }
    double maxY() const { return m_maxY; }

signals:
    void sourceChanged();
    void changed();

private:
    void read();

    QPointer<CChartModel> m_source;
    int m_type = 2;
    QVariantList m_series;
    QStringList m_categories;
    double m_minX = 0;
    double m_maxX = 1;
    double m_minY = 0;
    double m_maxY = 1;
};

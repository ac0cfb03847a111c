#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVector>

class QAudioBuffer;
class QAudioProbe;

// The levels an audio widget's equaliser draws: the sound of a QML media
// player, as it plays, split into bands from low to high frequencies, each
// 0 to 1. Falls back to silence when the player gives no samples.
class CAudioLevels : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(int bands READ bands WRITE setBands NOTIFY bandsChanged)
    Q_PROPERTY(QVariantList levels READ levels NOTIFY levelsChanged)
    Q_PROPERTY(bool probing READ isProbing NOTIFY playerChanged)

public:
    static const int maxBands = 256;

    explicit CAudioLevels(QObject *parent = nullptr);
    ~CAudioLevels() override;

    QObject *player() const { return m_player; }
    void setPlayer(QObject *player);
    int bands() const { return m_bands; }
    void setBands(int bands);
    QVariantList levels() const;
    bool isProbing() const;

    // The band levels of one block of mono samples (-1 to 1), in bands
    // from low to high frequencies.
    static QVector<double> spectrum(const QVector<double> &samples, int bands);

signals:
    void playerChanged();
    void bandsChanged();
    void levelsChanged();

private slots:
    void attachProbe();

private:
    void whenBuffer(const QAudioBuffer &buffer);

    QPointer<QObject> m_player;
    QAudioProbe *m_probe = nullptr;
    int m_bands = 16;
    QVector<double> m_levels;
    qint64 m_lastUpdate = 0;
};

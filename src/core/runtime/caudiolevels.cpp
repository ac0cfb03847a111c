/*
 * Turns the sound of a media player into bar levels between 0 and 1. setPlayer() and attachProbe()
 * tie a QAudioProbe to the player's media object, and the probe delivers buffers to whenBuffer().
 * That mixes them to one channel, has spectrum() measure the bands through a Fourier transform,
 * and blends the result into m_levels. m_levels holds one value for each of the m_bands bands, so
 * both change together in setBands().
 */
#include "caudiolevels.h"

#include <QAudioBuffer>
#include <QAudioProbe>
#include <QDateTime>
#include <QMediaObject>

#include <cmath>
#include <complex>

namespace {

// Must stay a power of two, which transform() relies on.
const int windowSize = 1024;

// In-place radix-2 transform of a power-of-two number of values.
void transform(std::vector<std::complex<double>> &values)
{
    const size_t n = values.size();
    // Puts the values in bit-reversed order, with j counting in mirrored bits: for 8 values, i =
    // 1, 2, 3 gives j = 4, 2, 6. Swapping only when i is below j keeps a pair from being swapped
    // back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Joins neighbouring transforms into ones twice as long, from 2 up to n, which takes ten
    // passes for 1024 values. The result is not scaled by n.
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * M_PI / double(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += length) {
            std::complex<double> w(1);
            for (size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[i + k];
                const std::complex<double> odd = values[i + k + length / 2] * w;
                values[i + k] = even + odd;
                values[i + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

} // namespace

// m_levels takes its size from m_bands, so m_bands has to be declared before it in the class.
CAudioLevels::CAudioLevels(QObject *parent)
    : QObject(parent)
    , m_levels(m_bands, 0.0)
{
}

CAudioLevels::~CAudioLevels() = default;

void CAudioLevels::setPlayer(QObject *player)
{
    if (player == m_player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    // The player makes its media object when it completes.
    if (player && player->metaObject()->indexOfSignal("mediaObjectChanged()") >= 0)
        connect(player, SIGNAL(mediaObjectChanged()), this, SLOT(attachProbe()));
    attachProbe();
}

// Runs for a new player and again whenever its media object changes. The old probe is deleted
// first, which also drops its connection.
void CAudioLevels::attachProbe()
{
    QObject *player = m_player;
    delete m_probe;
    m_probe = nullptr;
    // The QML media player hands out its media object as "mediaObject".
    auto *media = player ? qobject_cast<QMediaObject *>(player->property("mediaObject").value<QObject *>()) : nullptr;
    if (media) {
        m_probe = new QAudioProbe(this);
        if (m_probe->setSource(media)) {
            connect(m_probe, &QAudioProbe::audioBufferProbed, this, &CAudioLevels::whenBuffer);
        } else {
            // A source that cannot be probed leaves no probe behind, so isProbing() answers false.
            delete m_probe;
            m_probe = nullptr;
        }
    }
    emit playerChanged();
}

bool CAudioLevels::isProbing() const
{
    return m_probe && m_probe->isActive();
}

void CAudioLevels::setBands(int bands)
{
    // Limited before the comparison, so an out-of-range request that ends at the current count
    // emits nothing.
    bands = qBound(1, bands, int(maxBands));
    if (bands == m_bands)
        return;
    m_bands = bands;
    m_levels = QVector<double>(bands, 0.0);
    emit bandsChanged();
    emit levelsChanged();
}

QVariantList CAudioLevels::levels() const
{
    QVariantList result;
    result.reserve(m_levels.size());
    for (double level : m_levels)
        result << level;
    return result;
}

QVector<double> CAudioLevels::spectrum(const QVector<double> &samples, int bands)
{
    bands = qBound(1, bands, int(maxBands));
    QVector<double> result(bands, 0.0);
    if (samples.isEmpty())
        return result;
    std::vector<std::complex<double>> values(windowSize);
    for (int i = 0; i < windowSize; ++i) {
        // The window fades both ends to zero, so that cutting the sound into pieces spreads less
        // of a tone into other bins. Short input is filled up with zeros.
        const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / (windowSize - 1));
        values[size_t(i)] = i < samples.size() ? samples.at(i) * hann : 0.0;
    }
    transform(values);
    // Bands spread over the bins on a logarithmic scale, as the ear hears.
    const int bins = windowSize / 2;
    for (int band = 0; band < bands; ++band) {
        // With 16 bands over 512 bins, band 0 covers bin 1 and band 15 covers bins 346 to 511. Bin
        // 0, the constant part, is left out.
        const int from = qMax(1, int(std::pow(double(bins), double(band) / bands)));
        // Low bands are narrower than one bin, so each gets at least one: of 16 bands, the first
        // two both show bin 1.
        const int to = qMax(from + 1, int(std::pow(double(bins), double(band + 1) / bands)));
        double peak = 0;
        for (int bin = from; bin < to && bin < bins; ++bin)
            peak = qMax(peak, std::abs(values[size_t(bin)]));
        // Roughly 0 dB at a full-scale sine, the floor at -60 dB.
        const double decibels = 20 * std::log10(qMax(peak / (windowSize / 4.0), 1e-6));
        // Maps -60 to 0 dB onto 0 to 1: a tenth of full scale is -20 dB and gives about 0.67.
        result[band] = qBound(0.0, (decibels + 60) / 60, 1.0);
    }
    return result;
}

void CAudioLevels::whenBuffer(const QAudioBuffer &buffer)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // At most 25 updates a second; buffers in between are dropped, not collected.
    if (now - m_lastUpdate < 40)
        return;
    m_lastUpdate = now;
    const QAudioFormat format = buffer.format();
    const int channels = qMax(1, format.channelCount());
    // Only the first 1024 frames of a longer buffer are measured.
    const int frames = qMin(buffer.frameCount(), windowSize);
    QVector<double> samples(frames, 0.0);
    for (int frame = 0; frame < frames; ++frame) {
        double sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            // Samples are interleaved: in stereo, channel 1 of frame 3 is at index 7. Each known
            // format is scaled to about -1 to 1, and others add nothing and so read as silence.
            const int i = frame * channels + channel;
            if (format.sampleType() == QAudioFormat::Float && format.sampleSize() == 32)
                sum += buffer.constData<float>()[i];
            else if (format.sampleType() == QAudioFormat::SignedInt && format.sampleSize() == 16)
                sum += buffer.constData<qint16>()[i] / 32768.0;
            else if (format.sampleType() == QAudioFormat::SignedInt && format.sampleSize() == 32)
                sum += buffer.constData<qint32>()[i] / 2147483648.0;
            else if (format.sampleType() == QAudioFormat::UnSignedInt && format.sampleSize() == 8)
                sum += (buffer.constData<quint8>()[i] - 128) / 128.0;
        }
        samples[frame] = sum / channels;
    }
    // In silence a full bar then falls to 0.8, 0.64 and 0.512 over the next three updates.
    const QVector<double> next = spectrum(samples, m_bands);
    // Bars rise at once and fall slowly.
    for (int i = 0; i < m_levels.size(); ++i)
        m_levels[i] = qMax(next.value(i), m_levels.at(i) * 0.8);
    emit levelsChanged();
}

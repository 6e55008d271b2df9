/*
 * Reads the timing of a MIDI file, its time division, tempo changes and length in ticks, without
 * keeping any notes. readTiming checks the header, passes each track chunk to walkTrack, and
 * merges the tempo changes of all tracks into one list sorted by tick. Timing::millisecondsAt
 * relies on that order when it converts ticks to time. Damage ends the reading with a reason and
 * no result.
 */
#include "platform/midi_file.h"

#include <algorithm>
#include <cmath>

namespace platform::midifile {

namespace {

// A cursor over part of a byte array, which it refers to and does not copy. Only vlq() checks the
// end itself; before byte(), peek(), big() or skip() the caller must make sure that enough bytes
// are left.
class Reader {
  public:
    Reader(const QByteArray& bytes, qsizetype from, qsizetype to)
        : m_bytes(bytes), m_at(from), m_end(to) {}

    bool atEnd() const { return m_at >= m_end; }
    bool has(qsizetype n) const { return m_end - m_at >= n; }
    quint8 byte() { return quint8(m_bytes[m_at++]); }
    quint8 peek() const { return quint8(m_bytes[m_at]); }
    // Most significant byte first: 01 E0 gives 480. More than four bytes would overflow the
    // result.
    quint32 big(int n) {
        quint32 v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | byte();
        return v;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    std::optional<quint32> vlq() {
        quint32 v = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd())
                return std::nullopt;
            const quint8 b = byte();
            // Each byte adds seven low bits, and a set high bit means more follow: 83 60 gives 3 *
            // 128 + 96 = 480.
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return v;
        }
        // The fourth byte still announced another, so the quantity is refused.
        return std::nullopt;
    }
    void skip(qsizetype n) { m_at += n; }
    qsizetype at() const { return m_at; }

  private:
    const QByteArray& m_bytes;
    qsizetype m_at;
    qsizetype m_end;
};

bool fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// Walks one track's events, collecting its tempo changes; returns its last tick.
std::optional<qint64> walkTrack(Reader r, int track, QList<TempoChange>& tempos, QString* error) {
    const auto broken = [&](const char* what) {
        fail(error, QStringLiteral("track %1 is damaged (%2).").arg(track + 1).arg(what));
        return std::nullopt;
    };
    qint64 tick = 0;
    // The last channel status, which later events may leave out; 0 when there is none to repeat.
    quint8 running = 0;
    while (!r.atEnd()) {
        const std::optional<quint32> delta = r.vlq();
        if (!delta)
            return broken("a time is cut short");
        tick += *delta;
        if (r.atEnd())
            return broken("an event is missing");
        // Only peeked at, because under running status this is already the first data byte and
        // must stay unread. After 90 3C 40, an event of just 3C 00 is read as 90 3C 00.
        quint8 status = r.peek();
        if (status & 0x80)
            r.byte();
        else if (running)
            status = running;
        else
            return broken("data without a status byte");

        if (status == 0xFF) {
            if (!r.has(1))
                return broken("a meta event is cut short");
            const quint8 type = r.byte();
            const std::optional<quint32> len = r.vlq();
            if (!len || !r.has(*len))
                return broken("a meta event is cut short");
            // big() consumes the three bytes, so only the other branch skips. 07 A1 20 gives
            // 500000 microseconds per quarter note; a tempo of zero is replaced by that same
            // value, and a tempo event of another length is ignored.
            if (type == 0x51 && *len == 3) {
                const qint64 micros = r.big(3);
                tempos.append({tick, micros > 0 ? micros : 500000});
            } else {
                r.skip(*len);
            }
            // The end marker closes the track, and bytes after it in the chunk are not looked at.
            if (type == 0x2F)
                return tick;
            running = 0;
        } else if (status == 0xF0 || status == 0xF7) {
            const std::optional<quint32> len = r.vlq();
            if (!len || !r.has(*len))
                return broken("a system exclusive message is cut short");
            r.skip(*len);
            running = 0;
        } else if (status >= 0xF0) {
            return broken("an unknown system message");
        } else {
            // Program change (C0) and channel pressure (D0) carry one data byte, the other channel
            // messages two.
            const int data = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            if (!r.has(data))
                return broken("a channel message is cut short");
            r.skip(data);
            running = status;
        }
    }
    return tick; // a track without its end marker still plays up to its last event
}

} // namespace

qint64 Timing::millisecondsAt(qint64 tick) const {
    // With a division in ticks per second, tempo changes have no effect.
    if (ticksPerQuarter <= 0)
        return ticksPerSecond > 0 ? qint64(std::llround(tick * 1000.0 / ticksPerSecond)) : 0;
    double micros = 0;
    qint64 from = 0;
    qint64 tempo = 500000;
    for (const TempoChange& t : tempos) {
        // A change at or after the asked tick adds nothing. At 480 ticks per quarter, with 500000
        // changing to 250000 at tick 960, tick 1440 is 1000 ms + 250 ms = 1250 ms.
        if (t.tick >= tick)
            break;
        micros += double(t.tick - from) * tempo / ticksPerQuarter;
        from = t.tick;
        tempo = t.microsPerQuarter;
    }
    micros += double(tick - from) * tempo / ticksPerQuarter;
    return qint64(std::llround(micros / 1000.0));
}

std::optional<Timing> readTiming(const QByteArray& bytes, QString* error) {
    Reader head(bytes, 0, bytes.size());
    // Fourteen bytes hold the id, the length and the three two-byte fields, so the reads below
    // need no check of their own.
    if (!head.has(14) || !bytes.startsWith("MThd")) {
        fail(error, QStringLiteral("it is not a MIDI file."));
        return std::nullopt;
    }
    head.skip(4);
    const quint32 headerLength = head.big(4);
    if (headerLength < 6 || !head.has(headerLength)) {
        fail(error, QStringLiteral("its MIDI header is damaged."));
        return std::nullopt;
    }
    head.big(2); // format
    const int trackCount = int(head.big(2));
    const quint16 division = quint16(head.big(2));
    // A header may be longer than its six known bytes; the rest is passed over.
    head.skip(headerLength - 6);

    Timing timing;
    if (division & 0x8000) {
        // The high byte is the negative frame rate, the low byte the ticks per frame: E7 28 gives
        // 25 * 40 = 1000 ticks per second. A rate of 29 stands for 29.97.
        const int frames = -qint8(quint8(division >> 8));
        timing.ticksPerSecond = double(frames == 29 ? 29.97 : frames) * (division & 0xFF);
    } else {
        timing.ticksPerQuarter = division;
    }
    if (timing.ticksPerQuarter <= 0 && timing.ticksPerSecond <= 0) {
        fail(error, QStringLiteral("its MIDI header gives no time division."));
        return std::nullopt;
    }

    int track = 0;
    qsizetype at = head.at();
    // Leftover bytes too few for a chunk header end the loop; missing tracks are then reported
    // below.
    while (track < trackCount && at + 8 <= bytes.size()) {
        Reader chunk(bytes, at, bytes.size());
        const QByteArray id = bytes.mid(at, 4);
        chunk.skip(4);
        const qsizetype length = chunk.big(4);
        const qsizetype start = at + 8;
        // Compared with what is left, so that a track's Reader cannot run past the file's end.
        if (length > bytes.size() - start) {
            fail(error, QStringLiteral("track %1 is cut short.").arg(track + 1));
            return std::nullopt;
        }
        if (id == "MTrk") {
            const std::optional<qint64> last =
                walkTrack(Reader(bytes, start, start + length), track, timing.tempos, error);
            if (!last)
                return std::nullopt;
            // Tracks play side by side, so the longest one sets the length.
            timing.totalTicks = std::max(timing.totalTicks, *last);
            ++track;
        }
        at = start + length; // chunks of other kinds are skipped
    }
    if (track < trackCount) {
        fail(error,
             QStringLiteral("it announces %1 tracks but holds %2.").arg(trackCount).arg(track));
        return std::nullopt;
    }
    // Tracks were read one after another, so their changes are not yet in order overall. The
    // stable sort keeps file order among changes at the same tick, where the last one takes
    // effect.
    std::stable_sort(timing.tempos.begin(), timing.tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    return timing;
}

} // namespace platform::midifile

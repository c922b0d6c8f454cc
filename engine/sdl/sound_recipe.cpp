/*
 * Parses the text of sound recipes into a SoundBook and does the arithmetic that belongs to
 * recipes: envelope levels, durations and note frequencies. loadSoundBook() gathers the files in
 * name order and feeds them into one book through parseSoundBook(), which runs a Reader over the
 * text. The Reader first reduces the text to numbered lines, then hands a 'sound' or 'music' line
 * to a method that may consume the lines after it. Bad input ends the load with a SoundError, so
 * no partly read book is returned.
 */
#include "engine/sdl/sound_recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine::sdl {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

// Holds the lines left after blank ones and '#' comments are dropped, with their original numbers
// for error messages. next_ is the first line not yet consumed and is shared by read(), sound()
// and music(); line_ is the one that fail() reports, so it must be updated whenever a line is
// taken.
class Reader {
public:
    Reader(std::string_view text, std::string origin, SoundBook& book) : origin_(std::move(origin)), book_(book) {
        std::size_t start = 0;
        int number = 0;
        while (start <= text.size()) {
            const std::size_t end = text.find('\n', start);
            ++number;
            std::string t = trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            if (!t.empty() && t[0] != '#') lines_.push_back({number, std::move(t)});
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }

    void read() {
        while (next_ < lines_.size()) {
            const auto& [number, text] = lines_[next_++];
            line_ = number;
            const auto w = words(text);
            if (w[0] == "sound") sound(w);
            else if (w[0] == "music") music(w);
            else fail("expected 'sound' or 'music', got '" + w[0] + "'");
        }
    }

private:
    [[noreturn]] void fail(const std::string& message) const {
        throw SoundError(origin_ + ":" + std::to_string(line_) + ": " + message);
    }

    float number(const std::string& key, const std::string& text) const {
        float v = 0;
        // The number must use up the whole word, so '0.5s' is refused; isfinite turns away 'inf'
        // and 'nan', which from_chars accepts.
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
            fail(key + " must be a number, got '" + text + "'");
        return v;
    }

    // Settings apply from left to right and a later one overrides: 'pitch=440 to=220' sweeps from
    // 440 to 220, while 'to=220 pitch=440' stays at 440.
    void setting(Voice& v, const std::string& word) const {
        const auto eq = word.find('=');
        if (eq == std::string::npos) fail("a setting is written key=value, got '" + word + "'");
        const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        // Both bounds are allowed. The lower bound of 1 for from and to also keeps the
        // synthesizer's to/from ratio defined and positive.
        auto within = [&](float lo, float hi) {
            const float x = number(key, value);
            if (x < lo || x > hi) fail(key + " must be between " + std::to_string(lo) + " and " + std::to_string(hi));
            return x;
        };
        if (key == "wave") {
            if (value == "sine") v.wave = Wave::Sine;
            else if (value == "square") v.wave = Wave::Square;
            else if (value == "triangle") v.wave = Wave::Triangle;
            else if (value == "saw") v.wave = Wave::Saw;
            else if (value == "noise") v.wave = Wave::Noise;
            else fail("a wave is sine, square, triangle, saw or noise, got '" + value + "'");
        } else if (key == "duty") v.duty = within(0.01f, 0.99f);
        else if (key == "from") v.from = within(1, 20000);
        else if (key == "to") v.to = within(1, 20000);
        else if (key == "pitch") v.from = v.to = within(1, 20000);
        else if (key == "length") v.length = within(0, 10);
        else if (key == "attack") v.attack = within(0, 10);
        else if (key == "decay") v.decay = within(0, 10);
        else if (key == "sustain") v.sustain = within(0, 1);
        else if (key == "release") v.release = within(0, 10);
        else if (key == "volume") v.volume = within(0, 1);
        else if (key == "delay") v.delay = within(0, 10);
        else if (key == "vibrato") v.vibrato = within(0, 50);
        else if (key == "depth") v.depth = within(0, 12);
        else if (key == "gate") v.gate = within(0.05f, 1);
        else fail("unknown setting '" + key + "'");
    }

    Voice voice(const std::vector<std::string>& w, std::size_t from) const {
        Voice v;
        for (std::size_t i = from; i < w.size(); ++i) setting(v, w[i]);
        return v;
    }

    void sound(const std::vector<std::string>& w) {
        if (w.size() < 3) fail("a sound is 'sound NUMBER NAME settings...'");
        SoundRecipe s;
        const auto r = std::from_chars(w[1].data(), w[1].data() + w[1].size(), s.number);
        if (r.ec != std::errc() || r.ptr != w[1].data() + w[1].size() || s.number < 0 || s.number > 999)
            fail("a sound's number must be a whole number from 0 to 999, got '" + w[1] + "'");
        // The book is shared by the files of one load, so a number repeated in another file is
        // caught too.
        if (book_.sound(s.number)) fail("sound " + w[1] + " is defined twice");
        s.name = w[2];
        s.voices.push_back(voice(w, 3));
        while (next_ < lines_.size() && lines_[next_].second[0] == '+') {
            line_ = lines_[next_].first;
            const auto more = words(lines_[next_++].second);
            s.voices.push_back(voice(more, 1));
        }
        book_.sounds.push_back(std::move(s));
    }

    void music(const std::vector<std::string>& w) {
        if (w.size() < 2) fail("music is 'music NAME tempo=BEATS'");
        MusicRecipe m;
        m.name = w[1];
        for (std::size_t i = 2; i < w.size(); ++i) {
            if (w[i].rfind("tempo=", 0) != 0) fail("music takes only tempo=, got '" + w[i] + "'");
            m.tempo = number("tempo", w[i].substr(6));
            if (m.tempo < 20 || m.tempo > 400) fail("tempo must be between 20 and 400 beats a minute");
        }
        // A bar is four beats: at tempo 96 it lasts 240 / 96 = 2.5 seconds.
        const double bar = 4 * 60.0 / m.tempo;
        for (;;) {
            if (next_ >= lines_.size()) fail("music '" + m.name + "' has no 'end'");
            const auto& [number, text] = lines_[next_++];
            line_ = number;
            const auto lw = words(text);
            if (lw[0] == "end") break;
            if (lw[0] == "voice") {
                m.voices.push_back({voice(lw, 1), {}, 0});
                continue;
            }
            if (m.voices.empty()) fail("notes come after a 'voice' line");
            MusicVoice& v = m.voices.back();
            for (const std::string& note : lw) {
                const auto slash = note.find('/');
                if (slash == std::string::npos) fail("a note is NAME/LENGTH, such as C4/8, got '" + note + "'");
                std::string len = note.substr(slash + 1);
                double factor = 1;
                // Each trailing dot multiplies the length by 1.5. At tempo 96, 'C6/4.' lasts 2.5 /
                // 4 * 1.5 = 0.9375 seconds, and 'C6/4..' has a factor of 2.25.
                while (!len.empty() && len.back() == '.') {
                    factor *= 1.5;
                    len.pop_back();
                }
                int division = 0;
                const auto r = std::from_chars(len.data(), len.data() + len.size(), division);
                if (len.empty() || r.ec != std::errc() || r.ptr != len.data() + len.size() || division <= 0 || division > 64)
                    fail("a note's length is a division of a bar from 1 to 64, got '" + note + "'");
                const double seconds = bar / division * factor;
                const std::string name = note.substr(0, slash);
                // A rest adds no note but still moves v.length on, which is where the next note
                // starts.
                if (name != "r") {
                    try {
                        v.notes.push_back({v.length, seconds, noteFrequency(name)});
                    } catch (const SoundError& e) {
                        // noteFrequency() knows no file or line, so its message is thrown again
                        // with both.
                        fail(e.what());
                    }
                }
                v.length += seconds;
            }
        }
        for (const auto& v : m.voices) m.length = std::max(m.length, v.length);
        if (m.length <= 0) fail("music '" + m.name + "' has no notes");
        // Shorter voices repeat to fill the loop.
        for (auto& v : m.voices) {
            // A voice without notes or rests would never advance `at`, and the loop below would
            // not end.
            if (v.length <= 0) continue;
            // Copied because appending to v.notes may move its storage while the originals are
            // being read.
            const std::vector<Note> once = v.notes;
            // With a 3-second voice in an 8-second loop, copies are added at 3 and 6, and those
            // notes that would start at 8 or later are left out. The small tolerance keeps
            // rounding from adding another pass to a voice that already fills the loop.
            for (double at = v.length; at + 1e-9 < m.length; at += v.length)
                for (Note n : once) {
                    n.start += at;
                    if (n.start < m.length) v.notes.push_back(n);
                }
        }
        book_.music.push_back(std::move(m));
    }

    std::string origin_;
    SoundBook& book_;
    std::vector<std::pair<int, std::string>> lines_;
    std::size_t next_ = 0;
    int line_ = 0;
};

}  // namespace

// While the note is held the level climbs to 1 over attack, falls to sustain over decay, then
// stays. With attack 0.01, decay 0.1 and sustain 0.6, the level at 0.06 seconds is 1 - 0.4 * 0.5 =
// 0.8. A note let go at that moment releases from 0.8 and not from sustain.
float Voice::envelope(float t, float held) const {
    if (t < 0) return 0;
    float level;
    if (t < attack) level = attack > 0 ? t / attack : 1;
    else if (t < attack + decay) level = 1 - (1 - sustain) * (decay > 0 ? (t - attack) / decay : 1);
    else level = sustain;
    if (t <= held) return level;
    // The release falls from wherever the note was when it let go.
    const float atRelease = held < attack ? (attack > 0 ? held / attack : 1)
                            : held < attack + decay ? 1 - (1 - sustain) * (decay > 0 ? (held - attack) / decay : 1)
                                                    : sustain;
    const float r = t - held;
    return r >= release ? 0 : atRelease * (1 - r / release);
}

float SoundRecipe::duration() const {
    float d = 0;
    for (const Voice& v : voices) d = std::max(d, v.duration());
    return d;
}

// The pointer leads into the sounds vector, so adding a sound can invalidate it. An unknown number
// gives null.
const SoundRecipe* SoundBook::sound(int number) const {
    for (const auto& s : sounds)
        if (s.number == number) return &s;
    return nullptr;
}

// Counts semitones so that C4 is 60 and A4 is 69, the latter tuned to 440 Hz. A flat may drop
// below its octave's C: Cb4 gives 59, the same as B3. The octave, 0 to 9, must end the name.
float noteFrequency(std::string_view name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw SoundError("'" + std::string(name) + "' is not a note");
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    int octave = 0;
    const auto r = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    if (at >= name.size() || r.ec != std::errc() || r.ptr != name.data() + name.size() || octave < 0 || octave > 9)
        throw SoundError("'" + std::string(name) + "' is not a note");
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

void parseSoundBook(std::string_view text, const std::string& origin, SoundBook& book) { Reader(text, origin, book).read(); }

}  // namespace engine::sdl

namespace engine::sdl {

SoundBook loadSoundBook(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".sound") files.push_back(entry.path());
    // A directory that cannot be opened yields no entries and sets ec, so the failure shows up
    // here.
    if (ec) throw SoundError("cannot read the sound directory " + directory.string() + ": " + ec.message());
    // Directory order is unspecified; sorting makes the book's order, and which error is met
    // first, repeatable.
    std::sort(files.begin(), files.end());
    SoundBook book;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // An empty file sets the failure flag on `text` and not on `in`, so it passes as a file
        // without sounds.
        if (!in) throw SoundError("cannot read " + file.string());
        parseSoundBook(text.str(), file.filename().string(), book);
    }
    return book;
}

}  // namespace engine::sdl

#include "engine/render/art_png.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/render/art_parser.h"

namespace engine {

namespace {

// ---------------------------------------------------------------- checksums

const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = crcTable()[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : data) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// ---------------------------------------------------------------- deflate tables

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra{0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class BitWriter {
public:
    void bits(std::uint32_t value, int count) {  // least significant bit first
        for (int i = 0; i < count; ++i) bit((value >> i) & 1);
    }
    void huffman(std::uint32_t code, int length) {  // most significant bit first
        for (int i = length - 1; i >= 0; --i) bit((code >> i) & 1);
    }
    std::vector<std::uint8_t> finish() {
        if (used_) out_.push_back(current_);
        return std::move(out_);
    }

private:
    void bit(std::uint32_t b) {
        current_ = static_cast<std::uint8_t>(current_ | (b << used_));
        if (++used_ == 8) {
            out_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    std::vector<std::uint8_t> out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

void fixedLiteral(BitWriter& w, int v) {
    if (v < 144) w.huffman(static_cast<std::uint32_t>(0x30 + v), 8);
    else if (v < 256) w.huffman(static_cast<std::uint32_t>(0x190 + v - 144), 9);
    else if (v < 280) w.huffman(static_cast<std::uint32_t>(v - 256), 7);
    else w.huffman(static_cast<std::uint32_t>(0xc0 + v - 280), 8);
}

void fixedMatch(BitWriter& w, int length, int distance) {
    int l = 28;
    while (kLengthBase[static_cast<std::size_t>(l)] > length) --l;
    fixedLiteral(w, 257 + l);
    w.bits(static_cast<std::uint32_t>(length - kLengthBase[static_cast<std::size_t>(l)]), kLengthExtra[static_cast<std::size_t>(l)]);
    int d = 29;
    while (kDistBase[static_cast<std::size_t>(d)] > distance) --d;
    w.huffman(static_cast<std::uint32_t>(d), 5);
    w.bits(static_cast<std::uint32_t>(distance - kDistBase[static_cast<std::size_t>(d)]), kDistExtra[static_cast<std::size_t>(d)]);
}

// ---------------------------------------------------------------- inflate

class BitReader {
public:
    BitReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    int bit() {
        if (bitCount_ == 0) {
            if (pos_ >= size_) throw ArtError("the compressed data ends too early");
            current_ = data_[pos_++];
            bitCount_ = 8;
        }
        const int b = current_ & 1;
        current_ >>= 1;
        --bitCount_;
        return b;
    }
    int bits(int count) {
        int v = 0;
        for (int i = 0; i < count; ++i) v |= bit() << i;
        return v;
    }
    void alignToByte() { bitCount_ = 0; }
    std::uint8_t byte() {
        if (pos_ >= size_) throw ArtError("the compressed data ends too early");
        return data_[pos_++];
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::uint8_t current_ = 0;
    int bitCount_ = 0;
};

struct Huffman {
    std::array<int, 16> counts{};
    std::vector<int> symbols;

    void build(const int* lengths, int n) {
        counts.fill(0);
        for (int i = 0; i < n; ++i) ++counts[static_cast<std::size_t>(lengths[i])];
        counts[0] = 0;
        std::array<int, 16> offsets{};
        for (int len = 1; len < 16; ++len) offsets[static_cast<std::size_t>(len)] = offsets[static_cast<std::size_t>(len - 1)] + counts[static_cast<std::size_t>(len - 1)];
        symbols.assign(static_cast<std::size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            if (lengths[i]) symbols[static_cast<std::size_t>(offsets[static_cast<std::size_t>(lengths[i])]++)] = i;
    }
    int decode(BitReader& in) const {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= in.bit();
            const int count = counts[static_cast<std::size_t>(len)];
            if (code - count < first) {
                const int at = index + (code - first);
                if (at < 0 || at >= static_cast<int>(symbols.size())) break;
                return symbols[static_cast<std::size_t>(at)];
            }
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        throw ArtError("the compressed data holds a code that does not exist");
    }
};

void inflateBlock(BitReader& in, std::vector<std::uint8_t>& out, const Huffman& lit, const Huffman& dist, std::size_t limit) {
    for (;;) {
        const int sym = lit.decode(in);
        if (sym < 256) {
            out.push_back(static_cast<std::uint8_t>(sym));
        } else if (sym == 256) {
            return;
        } else {
            const int l = sym - 257;
            if (l >= 29) throw ArtError("the compressed data holds a bad length");
            const int length = kLengthBase[static_cast<std::size_t>(l)] + in.bits(kLengthExtra[static_cast<std::size_t>(l)]);
            const int d = dist.decode(in);
            if (d >= 30) throw ArtError("the compressed data holds a bad distance");
            const std::size_t distance = static_cast<std::size_t>(kDistBase[static_cast<std::size_t>(d)] + in.bits(kDistExtra[static_cast<std::size_t>(d)]));
            if (distance > out.size()) throw ArtError("the compressed data points before its start");
            for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
        }
        if (out.size() > limit) throw ArtError("the compressed data is larger than its picture");
    }
}

std::vector<std::uint8_t> inflate(const std::uint8_t* data, std::size_t size, std::size_t limit) {
    BitReader in(data, size);
    std::vector<std::uint8_t> out;
    out.reserve(limit);
    int last = 0;
    while (!last) {
        last = in.bit();
        const int type = in.bits(2);
        if (type == 0) {
            in.alignToByte();
            const int len = in.byte() | (in.byte() << 8);
            const int nlen = in.byte() | (in.byte() << 8);
            if ((len ^ 0xffff) != nlen) throw ArtError("a stored block's length is damaged");
            for (int i = 0; i < len; ++i) out.push_back(in.byte());
            if (out.size() > limit) throw ArtError("the compressed data is larger than its picture");
        } else if (type == 1) {
            static const auto tables = [] {
                std::array<int, 288> l{};
                for (int i = 0; i < 144; ++i) l[static_cast<std::size_t>(i)] = 8;
                for (int i = 144; i < 256; ++i) l[static_cast<std::size_t>(i)] = 9;
                for (int i = 256; i < 280; ++i) l[static_cast<std::size_t>(i)] = 7;
                for (int i = 280; i < 288; ++i) l[static_cast<std::size_t>(i)] = 8;
                std::array<int, 30> d{};
                d.fill(5);
                std::pair<Huffman, Huffman> t;
                t.first.build(l.data(), 288);
                t.second.build(d.data(), 30);
                return t;
            }();
            inflateBlock(in, out, tables.first, tables.second, limit);
        } else if (type == 2) {
            const int hlit = in.bits(5) + 257, hdist = in.bits(5) + 1, hclen = in.bits(4) + 4;
            static constexpr std::array<int, 19> order{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
            std::array<int, 19> codeLengths{};
            for (int i = 0; i < hclen; ++i) codeLengths[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = in.bits(3);
            Huffman lengthCode;
            lengthCode.build(codeLengths.data(), 19);
            std::array<int, 320> lengths{};
            int n = 0;
            while (n < hlit + hdist) {
                const int sym = lengthCode.decode(in);
                if (sym < 16) {
                    lengths[static_cast<std::size_t>(n++)] = sym;
                    continue;
                }
                int repeat = 0, value = 0;
                if (sym == 16) {
                    if (n == 0) throw ArtError("the compressed data repeats a length before the first");
                    value = lengths[static_cast<std::size_t>(n - 1)];
                    repeat = 3 + in.bits(2);
                } else if (sym == 17) {
                    repeat = 3 + in.bits(3);
                } else {
                    repeat = 11 + in.bits(7);
                }
                if (n + repeat > hlit + hdist) throw ArtError("the compressed data has too many code lengths");
                while (repeat--) lengths[static_cast<std::size_t>(n++)] = value;
            }
            Huffman lit, dist;
            lit.build(lengths.data(), hlit);
            dist.build(lengths.data() + hlit, hdist);
            inflateBlock(in, out, lit, dist, limit);
        } else {
            throw ArtError("the compressed data has a block of an unknown kind");
        }
    }
    return out;
}

// ---------------------------------------------------------------- PNG chunks

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

std::uint32_t get32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

constexpr std::array<std::uint8_t, 8> kSignature{137, 80, 78, 71, 13, 10, 26, 10};

}  // namespace

std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t>& data) {
    BitWriter w;
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed Huffman codes: pixel art compresses well enough without building tables
    constexpr int kWindow = 32768, kHashSize = 1 << 15, kMaxChain = 48, kMaxMatch = 258;
    std::vector<int> head(kHashSize, -1), prev(kWindow, -1);
    const int n = static_cast<int>(data.size());
    auto hash = [&](int i) {
        return ((data[static_cast<std::size_t>(i)] << 10) ^ (data[static_cast<std::size_t>(i) + 1] << 5) ^ data[static_cast<std::size_t>(i) + 2]) &
               (kHashSize - 1);
    };
    auto insert = [&](int i) {
        if (i + 2 >= n) return;
        const int h = hash(i);
        prev[static_cast<std::size_t>(i % kWindow)] = head[static_cast<std::size_t>(h)];
        head[static_cast<std::size_t>(h)] = i;
    };
    int i = 0;
    while (i < n) {
        int bestLength = 0, bestDistance = 0;
        if (i + 2 < n) {
            int candidate = head[static_cast<std::size_t>(hash(i))];
            for (int chain = 0; candidate >= 0 && chain < kMaxChain && i - candidate <= kWindow - 1; ++chain) {
                int length = 0;
                const int most = std::min(kMaxMatch, n - i);
                while (length < most && data[static_cast<std::size_t>(candidate + length)] == data[static_cast<std::size_t>(i + length)]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = i - candidate;
                    if (length == most) break;
                }
                const int next = prev[static_cast<std::size_t>(candidate % kWindow)];
                if (next >= candidate) break;
                candidate = next;
            }
        }
        if (bestLength >= 3) {
            fixedMatch(w, bestLength, bestDistance);
            for (int k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            fixedLiteral(w, data[static_cast<std::size_t>(i)]);
            insert(i);
            ++i;
        }
    }
    fixedLiteral(w, 256);
    std::vector<std::uint8_t> out{0x78, 0x01};
    const auto body = w.finish();
    out.insert(out.end(), body.begin(), body.end());
    put32(out, adler32(data));
    return out;
}

std::vector<std::uint8_t> zlibDecompress(const std::vector<std::uint8_t>& data, std::size_t expectedSize) {
    if (data.size() < 6) throw ArtError("the compressed data is too short");
    if ((data[0] & 0x0f) != 8 || ((data[0] << 8) | data[1]) % 31 != 0 || (data[1] & 0x20))
        throw ArtError("the compressed data does not start as zlib data");
    auto out = inflate(data.data() + 2, data.size() - 6, expectedSize);
    if (adler32(out) != get32(data.data() + data.size() - 4)) throw ArtError("the compressed data fails its checksum");
    return out;
}

std::vector<std::uint8_t> encodePng(const ArtImage& image) {
    const int w = image.width(), h = image.height();
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(h) * stride);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const ArtColor c = image.at(x, y);
            std::uint8_t* p = &raw[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4];
            p[0] = artRed(c);
            p[1] = artGreen(c);
            p[2] = artBlue(c);
            p[3] = artAlpha(c);
        }
    // Each row takes the filter whose output has the smallest sum of magnitudes.
    std::vector<std::uint8_t> filtered;
    filtered.reserve(static_cast<std::size_t>(h) * (stride + 1));
    std::vector<std::uint8_t> candidate(stride);
    std::vector<std::uint8_t> best(stride);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = &raw[static_cast<std::size_t>(y) * stride];
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        long bestScore = -1;
        std::uint8_t bestType = 0;
        for (std::uint8_t type = 0; type < 5; ++type) {
            long score = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
                int predicted = 0;
                switch (type) {
                    case 1: predicted = a; break;
                    case 2: predicted = b; break;
                    case 3: predicted = (a + b) / 2; break;
                    case 4: predicted = paeth(a, b, c); break;
                    default: break;
                }
                candidate[i] = static_cast<std::uint8_t>(row[i] - predicted);
                score += static_cast<std::int8_t>(candidate[i]) < 0 ? -static_cast<std::int8_t>(candidate[i]) : candidate[i];
            }
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestType = type;
                best.swap(candidate);
            }
        }
        filtered.push_back(bestType);
        filtered.insert(filtered.end(), best.begin(), best.end());
    }
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(w));
    put32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlibCompress(filtered));
    chunk(out, "IEND", {});
    return out;
}

void writePng(const std::filesystem::path& file, const ArtImage& image) {
    const auto bytes = encodePng(image);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw ArtError("cannot write " + file.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw ArtError("cannot write " + file.string());
}

ArtImage decodePng(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        throw ArtError("not a PNG file");
    std::size_t pos = 8;
    std::uint32_t width = 0, height = 0;
    int colorType = -1;
    std::vector<std::uint8_t> idat, plte, trns;
    bool ended = false;
    while (!ended) {
        if (pos + 12 > bytes.size()) throw ArtError("the PNG file ends inside a chunk");
        const std::uint32_t length = get32(&bytes[pos]);
        if (length > bytes.size() - pos - 12) throw ArtError("a PNG chunk runs past the end of the file");
        const std::uint8_t* type = &bytes[pos + 4];
        const std::uint8_t* data = type + 4;
        if (crc32(type, length + 4) != get32(data + length)) throw ArtError("a PNG chunk fails its checksum");
        if (!std::memcmp(type, "IHDR", 4)) {
            if (length != 13) throw ArtError("the PNG header has the wrong size");
            width = get32(data);
            height = get32(data + 4);
            if (data[8] != 8) throw ArtError("only 8-bit PNG files are read");
            colorType = data[9];
            if (data[12] != 0) throw ArtError("interlaced PNG files are not read");
            if (width == 0 || height == 0 || width > 16384 || height > 16384) throw ArtError("the PNG picture has an unusable size");
        } else if (!std::memcmp(type, "PLTE", 4)) {
            plte.assign(data, data + length);
        } else if (!std::memcmp(type, "tRNS", 4)) {
            trns.assign(data, data + length);
        } else if (!std::memcmp(type, "IDAT", 4)) {
            idat.insert(idat.end(), data, data + length);
        } else if (!std::memcmp(type, "IEND", 4)) {
            ended = true;
        }
        pos += 12 + length;
    }
    int channels = 0;
    switch (colorType) {
        case 0: channels = 1; break;
        case 2: channels = 3; break;
        case 3: channels = 1; break;
        case 4: channels = 2; break;
        case 6: channels = 4; break;
        default: throw ArtError("the PNG file has no header or an unknown colour type");
    }
    const std::size_t stride = width * static_cast<std::size_t>(channels);
    auto raw = zlibDecompress(idat, height * (stride + 1));
    if (raw.size() != height * (stride + 1)) throw ArtError("the PNG picture data has the wrong size");
    std::vector<std::uint8_t> pixels(height * stride);
    const std::size_t bpp = static_cast<std::size_t>(channels);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t type = raw[y * (stride + 1)];
        const std::uint8_t* in = &raw[y * (stride + 1) + 1];
        std::uint8_t* row = &pixels[y * stride];
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0, b = up ? up[i] : 0, c = (up && i >= bpp) ? up[i - bpp] : 0;
            int predicted = 0;
            switch (type) {
                case 0: break;
                case 1: predicted = a; break;
                case 2: predicted = b; break;
                case 3: predicted = (a + b) / 2; break;
                case 4: predicted = paeth(a, b, c); break;
                default: throw ArtError("a PNG row has an unknown filter");
            }
            row[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    ArtImage image(static_cast<int>(width), static_cast<int>(height));
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* p = &pixels[y * stride + x * bpp];
            ArtColor c = 0;
            switch (colorType) {
                case 0: c = artRgba(p[0], p[0], p[0]); break;
                case 2: c = artRgba(p[0], p[1], p[2]); break;
                case 3: {
                    const std::size_t k = p[0];
                    if (k * 3 + 2 >= plte.size()) throw ArtError("a PNG pixel names a colour its palette lacks");
                    c = artRgba(plte[k * 3], plte[k * 3 + 1], plte[k * 3 + 2], k < trns.size() ? trns[k] : 255);
                    break;
                }
                case 4: c = artRgba(p[0], p[0], p[0], p[1]); break;
                default: c = artRgba(p[0], p[1], p[2], p[3]); break;
            }
            image.set(static_cast<int>(x), static_cast<int>(y), c);
        }
    return image;
}

ArtImage readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ArtError("cannot read " + file.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodePng(bytes);
}

}  // namespace engine

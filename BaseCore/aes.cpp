/*
 * Encrypts and decrypts byte buffers with AES. Aes handles one block at a time: the key size fixes
 * the number of rounds, KeyExpansion() spreads the key into the round words in w, and Cipher() or
 * InvCipher() copies the block into state, runs the rounds there and copies the result out.
 * TAesClass owns one Aes and walks a buffer block by block, ending encrypted data with a block
 * that holds a byte count. Decryption reads that count to find the true length and to reject
 * foreign data. As state is a member, one object cannot serve two calls at once.
 */
#include "aes.h"

#include <cstring>

namespace {
// The substitution tables and round constants of FIPS-197.
// clang-format off
const unsigned char s_sbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};
// Undoes s_sbox: s_invSbox[s_sbox[x]] is x for a byte x. For example s_sbox[0x00] is 0x63 and
// s_invSbox[0x63] is 0x00. A change to one table without the other breaks decryption.
const unsigned char s_invSbox[256] = {
    0x52, 0x09, 0x6a, 0xd5, 0x30, 0x36, 0xa5, 0x38, 0xbf, 0x40, 0xa3, 0x9e, 0x81, 0xf3, 0xd7, 0xfb,
    0x7c, 0xe3, 0x39, 0x82, 0x9b, 0x2f, 0xff, 0x87, 0x34, 0x8e, 0x43, 0x44, 0xc4, 0xde, 0xe9, 0xcb,
    0x54, 0x7b, 0x94, 0x32, 0xa6, 0xc2, 0x23, 0x3d, 0xee, 0x4c, 0x95, 0x0b, 0x42, 0xfa, 0xc3, 0x4e,
    0x08, 0x2e, 0xa1, 0x66, 0x28, 0xd9, 0x24, 0xb2, 0x76, 0x5b, 0xa2, 0x49, 0x6d, 0x8b, 0xd1, 0x25,
    0x72, 0xf8, 0xf6, 0x64, 0x86, 0x68, 0x98, 0x16, 0xd4, 0xa4, 0x5c, 0xcc, 0x5d, 0x65, 0xb6, 0x92,
    0x6c, 0x70, 0x48, 0x50, 0xfd, 0xed, 0xb9, 0xda, 0x5e, 0x15, 0x46, 0x57, 0xa7, 0x8d, 0x9d, 0x84,
    0x90, 0xd8, 0xab, 0x00, 0x8c, 0xbc, 0xd3, 0x0a, 0xf7, 0xe4, 0x58, 0x05, 0xb8, 0xb3, 0x45, 0x06,
    0xd0, 0x2c, 0x1e, 0x8f, 0xca, 0x3f, 0x0f, 0x02, 0xc1, 0xaf, 0xbd, 0x03, 0x01, 0x13, 0x8a, 0x6b,
    0x3a, 0x91, 0x11, 0x41, 0x4f, 0x67, 0xdc, 0xea, 0x97, 0xf2, 0xcf, 0xce, 0xf0, 0xb4, 0xe6, 0x73,
    0x96, 0xac, 0x74, 0x22, 0xe7, 0xad, 0x35, 0x85, 0xe2, 0xf9, 0x37, 0xe8, 0x1c, 0x75, 0xdf, 0x6e,
    0x47, 0xf1, 0x1a, 0x71, 0x1d, 0x29, 0xc5, 0x89, 0x6f, 0xb7, 0x62, 0x0e, 0xaa, 0x18, 0xbe, 0x1b,
    0xfc, 0x56, 0x3e, 0x4b, 0xc6, 0xd2, 0x79, 0x20, 0x9a, 0xdb, 0xc0, 0xfe, 0x78, 0xcd, 0x5a, 0xf4,
    0x1f, 0xdd, 0xa8, 0x33, 0x88, 0x07, 0xc7, 0x31, 0xb1, 0x12, 0x10, 0x59, 0x27, 0x80, 0xec, 0x5f,
    0x60, 0x51, 0x7f, 0xa9, 0x19, 0xb5, 0x4a, 0x0d, 0x2d, 0xe5, 0x7a, 0x9f, 0x93, 0xc9, 0x9c, 0xef,
    0xa0, 0xe0, 0x3b, 0x4d, 0xae, 0x2a, 0xf5, 0xb0, 0xc8, 0xeb, 0xbb, 0x3c, 0x83, 0x53, 0x99, 0x61,
    0x17, 0x2b, 0x04, 0x7e, 0xba, 0x77, 0xd6, 0x26, 0xe1, 0x69, 0x14, 0x63, 0x55, 0x21, 0x0c, 0x7d,
};

// Round constant i: x^(i-1) in the first byte, the other bytes zero; entry 0 is unused.
const unsigned char s_rcon[11][4] = {
    {0x00, 0, 0, 0}, {0x01, 0, 0, 0}, {0x02, 0, 0, 0}, {0x04, 0, 0, 0}, {0x08, 0, 0, 0}, {0x10, 0, 0, 0},
    {0x20, 0, 0, 0}, {0x40, 0, 0, 0}, {0x80, 0, 0, 0}, {0x1b, 0, 0, 0}, {0x36, 0, 0, 0},
};

// clang-format on

const int BlockSize = 16;
} // namespace

// Sixteen lowercase letters; the cipher protects no secret, so the key may be known.
QByteArray TAesClass::s_defaultKey = QByteArrayLiteral("tavloplanaeskeys");

Aes::Aes() = default;

Aes::Aes(int keySize, unsigned char *keyBytes)
{
    // An unsupported size leaves Nr at its initial 0, so the return below comes before the copy.
    // That also bounds the copy, since a size that gets through is at most the 32 bytes of key.
    SetNbNkNr(keySize);
    if (Nr == 0 || !keyBytes)
        return;
    std::memcpy(key, keyBytes, size_t(keySize));
    KeyExpansion();
}

Aes::~Aes() = default;

// Derives the key length in words (Nk) and the round count (Nr) from the key size in bytes. An
// unsupported size leaves both as they were, which in a new object is 0. hasKey() looks at Nr
// alone, so KeyExpansion() must still run, with key filled, before a block is processed.
void Aes::SetNbNkNr(int keySize)
{
    Nb = 4;
    switch (keySize) {
    case 16:
        Nk = 4;
        Nr = 10;
        break;
    case 24:
        Nk = 6;
        Nr = 12;
        break;
    case 32:
        Nk = 8;
        Nr = 14;
        break;
    default:
        break;
    }
}

// Fills w with 4 * (Nr + 1) words of four bytes, one word per state column for the first key
// addition and for each round. A 16-byte key gives 44 words (176 bytes); a 32-byte key gives 60
// words, exactly the 240 bytes of w.
void Aes::KeyExpansion()
{
    std::memset(w, 0, sizeof(w));
    // Without a key size Nk is 0 too, and i % Nk below would divide by zero.
    if (Nr == 0)
        return;
    // The first Nk words are the key itself; each later word is built from the word before it and
    // the word Nk places back.
    std::memcpy(w, key, size_t(4 * Nk));
    const int words = 4 * (Nr + 1);
    unsigned char temp[4];
    // Starting at Nk keeps i / Nk at 1 or more, so entry 0 of s_rcon is not read. The largest
    // index is 10, reached with a 16-byte key at word 40.
    for (int i = Nk; i < words; ++i) {
        std::memcpy(temp, w + 4 * (i - 1), 4);
        if (i % Nk == 0) {
            RotWord(temp);
            SubWord(temp);
            for (int b = 0; b < 4; ++b)
                temp[b] ^= s_rcon[i / Nk][b];
        } else if (Nk > 6 && i % Nk == 4) {
            // Only 32-byte keys get here: with Nk = 8 the words 12, 20, 28 and so on pass through
            // the S-box once more, without rotation or round constant.
            SubWord(temp);
        }
        for (int b = 0; b < 4; ++b)
            w[4 * i + b] = w[4 * (i - Nk) + b] ^ temp[b];
    }
}

void Aes::SubWord(unsigned char *word)
{
    for (int b = 0; b < 4; ++b)
        word[b] = s_sbox[word[b]];
}

void Aes::RotWord(unsigned char *word)
{
    // The first byte is saved because the shift to the left overwrites it before it is needed at
    // the end.
    const unsigned char first = word[0];
    word[0] = word[1];
    word[1] = word[2];
    word[2] = word[3];
    word[3] = first;
}

// Byte i of a block is row i mod 4, column i / 4.
void Aes::loadState(const unsigned char *input)
{
    for (int i = 0; i < BlockSize; ++i)
        state[i % 4][i / 4] = input[i];
}

void Aes::storeState(unsigned char *output) const
{
    for (int i = 0; i < BlockSize; ++i)
        output[i] = state[i % 4][i / 4];
}

// Runs the key addition, Nr - 1 full rounds and a last round without MixColumns(). The input is
// copied into state before anything is written, which is why both pointers may name the same
// block.
void Aes::Cipher(unsigned char *input, unsigned char *output)
{
    if (Nr == 0)
        return;
    loadState(input);
    AddRoundKey(0);
    for (int round = 1; round < Nr; ++round) {
        SubBytes();
        ShiftRows();
        MixColumns();
        AddRoundKey(round);
    }
    // The last round leaves out MixColumns(), and InvCipher() relies on that: its first round has
    // no InvMixColumns().
    SubBytes();
    ShiftRows();
    AddRoundKey(Nr);
    storeState(output);
}

// Undoes Cipher() from its end to its start, taking the round keys from Nr down to 0.
void Aes::InvCipher(unsigned char *input, unsigned char *output)
{
    if (Nr == 0)
        return;
    loadState(input);
    AddRoundKey(Nr);
    for (int round = Nr - 1; round >= 1; --round) {
        InvShiftRows();
        InvSubBytes();
        // The key goes off before the columns are unmixed, because Cipher() mixes first and adds
        // the key afterwards. Swapping the two would need differently prepared round keys.
        AddRoundKey(round);
        InvMixColumns();
    }
    InvShiftRows();
    InvSubBytes();
    AddRoundKey(0);
    storeState(output);
}

// XORs four words of w into the four state columns. Round 3, column 2 uses word 4 * 3 + 2 = 14,
// which is bytes 56 to 59 of w. XOR is its own inverse, so both directions share this method.
void Aes::AddRoundKey(int round)
{
    for (int c = 0; c < 4; ++c) {
        const unsigned char *word = w + 4 * (4 * round + c);
        for (int r = 0; r < 4; ++r)
            state[r][c] ^= word[r];
    }
}

void Aes::SubBytes()
{
    for (auto &row : state) {
        for (unsigned char &b : row)
            b = s_sbox[b];
    }
}

void Aes::InvSubBytes()
{
    for (auto &row : state) {
        for (unsigned char &b : row)
            b = s_invSbox[b];
    }
}

// Row r turns left by r places.
void Aes::ShiftRows()
{
    // Row 0 does not move, so the loop starts at 1. The row is built in a copy, as writing
    // straight into state would destroy bytes still to be read. In row 1, column 0 takes the byte
    // of column 1 and column 3 takes that of column 0.
    for (int r = 1; r < 4; ++r) {
        unsigned char row[4];
        for (int c = 0; c < 4; ++c)
            row[c] = state[r][(c + r) % 4];
        std::memcpy(state[r], row, 4);
    }
}

void Aes::InvShiftRows()
{
    for (int r = 1; r < 4; ++r) {
        unsigned char row[4];
        // Here the target index is shifted rather than the source, which turns row r right by r
        // places and so cancels ShiftRows().
        for (int c = 0; c < 4; ++c)
            row[(c + r) % 4] = state[r][c];
        std::memcpy(state[r], row, 4);
    }
}

// Multiplies each column by a fixed matrix over GF(2^8), where addition is XOR. The column db 13
// 53 45 becomes 8e 4d a1 bc; its first byte is 02*db ^ 03*13 ^ 53 ^ 45 = ad ^ 35 ^ 53 ^ 45 = 8e.
void Aes::MixColumns()
{
    for (int c = 0; c < 4; ++c) {
        // All four old bytes are taken first, because each new byte depends on the whole old
        // column.
        const unsigned char s0 = state[0][c];
        const unsigned char s1 = state[1][c];
        const unsigned char s2 = state[2][c];
        const unsigned char s3 = state[3][c];
        state[0][c] = gfmultby02(s0) ^ gfmultby03(s1) ^ gfmultby01(s2) ^ gfmultby01(s3);
        state[1][c] = gfmultby01(s0) ^ gfmultby02(s1) ^ gfmultby03(s2) ^ gfmultby01(s3);
        state[2][c] = gfmultby01(s0) ^ gfmultby01(s1) ^ gfmultby02(s2) ^ gfmultby03(s3);
        state[3][c] = gfmultby03(s0) ^ gfmultby01(s1) ^ gfmultby01(s2) ^ gfmultby02(s3);
    }
}

// Multiplies by the inverse matrix, so it restores what MixColumns() was given. The first row
// times the first forward column shows it: 0e*02 ^ 0b*01 ^ 0d*01 ^ 09*03 = 1c ^ 0b ^ 0d ^ 1b = 01.
void Aes::InvMixColumns()
{
    for (int c = 0; c < 4; ++c) {
        const unsigned char s0 = state[0][c];
        const unsigned char s1 = state[1][c];
        const unsigned char s2 = state[2][c];
        const unsigned char s3 = state[3][c];
        state[0][c] = gfmultby0e(s0) ^ gfmultby0b(s1) ^ gfmultby0d(s2) ^ gfmultby09(s3);
        state[1][c] = gfmultby09(s0) ^ gfmultby0e(s1) ^ gfmultby0b(s2) ^ gfmultby0d(s3);
        state[2][c] = gfmultby0d(s0) ^ gfmultby09(s1) ^ gfmultby0e(s2) ^ gfmultby0b(s3);
        state[3][c] = gfmultby0b(s0) ^ gfmultby0d(s1) ^ gfmultby09(s2) ^ gfmultby0e(s3);
    }
}

unsigned char Aes::gfmultby01(unsigned char b) { return b; }

// Doubles b in GF(2^8), the step the larger multipliers are built from. If the top bit falls out
// of the shift, XOR with 0x1b reduces the result back to a byte: 0x57 gives 0xae, and 0xae gives
// 0x5c ^ 0x1b = 0x47.
unsigned char Aes::gfmultby02(unsigned char b)
{
    const unsigned char shifted = static_cast<unsigned char>(b << 1);
    return (b & 0x80) ? static_cast<unsigned char>(shifted ^ 0x1b) : shifted;
}

unsigned char Aes::gfmultby03(unsigned char b) { return gfmultby02(b) ^ b; }

// Factors are split into powers of two and joined with XOR: 09 is 8 + 1, so b is doubled three
// times and added once. Likewise 0b is 8 + 2 + 1, 0d is 8 + 4 + 1 and 0e is 8 + 4 + 2.
unsigned char Aes::gfmultby09(unsigned char b) { return gfmultby02(gfmultby02(gfmultby02(b))) ^ b; }

unsigned char Aes::gfmultby0b(unsigned char b) { return gfmultby02(gfmultby02(gfmultby02(b))) ^ gfmultby02(b) ^ b; }

unsigned char Aes::gfmultby0d(unsigned char b)
{
    return gfmultby02(gfmultby02(gfmultby02(b))) ^ gfmultby02(gfmultby02(b)) ^ b;
}

unsigned char Aes::gfmultby0e(unsigned char b)
{
    return gfmultby02(gfmultby02(gfmultby02(b))) ^ gfmultby02(gfmultby02(b)) ^ gfmultby02(b);
}

TAesClass::TAesClass()
{
    // The non-const data() detaches this local copy, so the pointer handed on does not reach into
    // the shared default key. Aes copies the bytes, and the array may go when the constructor
    // ends.
    QByteArray keyBytes = defaultKey();
    InitializePrivateKey(
        static_cast<unsigned long>(keyBytes.size()), reinterpret_cast<unsigned char *>(keyBytes.data()));
}

TAesClass::~TAesClass() { delete m_aes; }

// Replaces the cipher. The old one goes before the new key is checked, so a refused key leaves no
// cipher instead of the previous one; the reset to nullptr keeps the destructor from deleting it
// twice.
void TAesClass::InitializePrivateKey(unsigned long keyLength, unsigned char *key)
{
    delete m_aes;
    m_aes = nullptr;
    if (!key || (keyLength != 16 && keyLength != 24 && keyLength != 32))
        return;
    m_aes = new Aes(int(keyLength), key);
}

// Encrypts the whole blocks, then a zero-filled partial block if bytes are left, then the closing
// block. For 20 bytes: whole = 16, rest = 4, added = 12, the closing block holds 16 + 12 = 28, and
// 48 bytes are written. Output must have room for them. With length 0 a null input is accepted and
// the closing block alone comes out.
unsigned long TAesClass::OnAesEncrypt(void *input, unsigned long length, void *output)
{
    if (!output || !m_aes || !m_aes->hasKey() || (length > 0 && !input))
        return 0;
    auto *in = static_cast<unsigned char *>(input);
    auto *out = static_cast<unsigned char *>(output);
    const unsigned long whole = length / BlockSize * BlockSize;
    for (unsigned long offset = 0; offset < whole; offset += BlockSize)
        m_aes->Cipher(in + offset, out + offset);
    unsigned long written = whole;

    unsigned long added = 0;
    const unsigned long rest = length - whole;
    if (rest > 0) {
        // The leftover bytes go through a zeroed local block, so nothing past the end of input is
        // read and the fill is zero, as decryption demands.
        unsigned char block[BlockSize] = {};
        std::memcpy(block, in + whole, rest);
        m_aes->Cipher(block, out + written);
        written += BlockSize;
        added = BlockSize - rest;
    }

    // The closing block: 16 plus the fill, as a little-endian 64-bit number.
    unsigned char closing[BlockSize] = {};
    quint64 drop = BlockSize + added;
    for (int i = 0; i < 8; ++i) {
        closing[i] = static_cast<unsigned char>(drop & 0xff);
        drop >>= 8;
    }
    m_aes->Cipher(closing, out + written);
    return written + BlockSize;
}

// Decrypts all blocks into output, then reads the closing block there to learn how much to cut.
// Output therefore needs length bytes, not just the size of the plain data. An encrypted empty
// buffer also returns 0, as 16 - 16.
unsigned long TAesClass::OnAesUncrypt(void *input, unsigned long length, void *output)
{
    if (!output || !input || !m_aes || !m_aes->hasKey() || length == 0 || length % BlockSize != 0)
        return 0;
    auto *in = static_cast<unsigned char *>(input);
    auto *out = static_cast<unsigned char *>(output);
    for (unsigned long offset = 0; offset < length; offset += BlockSize)
        m_aes->InvCipher(in + offset, out + offset);

    const unsigned char *closing = out + length - BlockSize;
    quint64 drop = 0;
    // Byte 7 is the most significant, so the loop runs downwards to rebuild the little-endian
    // number.
    for (int i = 7; i >= 0; --i)
        drop = (drop << 8) | closing[i];
    // A sound closing block drops itself plus at most 15 fill bytes, and everything it
    // dropped is zero; anything else is foreign data or a wrong key.
    bool sound = drop >= quint64(BlockSize) && drop < quint64(2 * BlockSize) && drop <= length;
    for (int i = 8; sound && i < BlockSize; ++i)
        sound = closing[i] == 0;
    // Checks the fill between data and closing block. With length 48 and drop 28 these are bytes
    // 20 to 31. If drop exceeds length the subtraction wraps, but sound is already false and the
    // loop does not run.
    for (unsigned long i = length - drop; sound && i < length - BlockSize; ++i)
        sound = out[i] == 0;
    // Output already holds the decrypted bytes here, so a rejected buffer is cleared before
    // returning.
    if (!sound) {
        std::memset(out, 0, length);
        return 0;
    }
    return length - static_cast<unsigned long>(drop);
}

QByteArray TAesClass::defaultKey() { return s_defaultKey; }

// Affects objects constructed afterwards; an existing TAesClass keeps the cipher it was built
// with.
bool TAesClass::setDefaultKey(const QByteArray &key)
{
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        return false;
    s_defaultKey = key;
    return true;
}

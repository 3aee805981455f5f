#ifndef AES_H
#define AES_H

#include "tlbasecore_export.h"

#include <QByteArray>

// The AES block cipher (Rijndael with 16-byte blocks) for 16-, 24- and 32-byte keys,
// one block at a time, written in the steps of FIPS-197.
class TLBASECORE_EXPORT Aes
{
public:
    Aes();
    // A key size other than 16, 24 or 32 bytes leaves the cipher without a key.
    Aes(int keySize, unsigned char *keyBytes);
    ~Aes();

    bool hasKey() const { return Nr != 0; }

    void SetNbNkNr(int keySize);
    void KeyExpansion();
    // Both do nothing without a key; input and output may be the same block.
    void Cipher(unsigned char *input, unsigned char *output);
    void InvCipher(unsigned char *input, unsigned char *output);

    void SubWord(unsigned char *word);
    void RotWord(unsigned char *word);

    void AddRoundKey(int round);
    void SubBytes();
    void ShiftRows();
    void MixColumns();
    void InvSubBytes();
    void InvShiftRows();
    void InvMixColumns();

    static unsigned char gfmultby01(unsigned char b);
    static unsigned char gfmultby02(unsigned char b);
    static unsigned char gfmultby03(unsigned char b);
    static unsigned char gfmultby09(unsigned char b);
    static unsigned char gfmultby0b(unsigned char b);
    static unsigned char gfmultby0d(unsigned char b);
    static unsigned char gfmultby0e(unsigned char b);

    unsigned char state[4][4] = {};
    int Nb = 4;
    int Nk = 0;
    int Nr = 0;
    unsigned char key[32] = {};
    unsigned char w[240] = {};

private:
    void loadState(const unsigned char *input);
    void storeState(unsigned char *output) const;
};

// Whole-buffer encryption with Aes: blocks in codebook order, the last partial block
// filled with zero bytes, and one closing block that tells how many bytes to drop.
class TLBASECORE_EXPORT TAesClass
{
public:
    TAesClass();
    ~TAesClass();
    TAesClass(const TAesClass &) = delete;
    TAesClass &operator=(const TAesClass &) = delete;

    // A length other than 16, 24 or 32 bytes (or no key) leaves the object without a cipher.
    void InitializePrivateKey(unsigned long keyLength, unsigned char *key);
    // Writes 16 * ceil(length / 16) + 16 bytes; 0 without output or cipher.
    unsigned long OnAesEncrypt(void *input, unsigned long length, void *output);
    // Writes length bytes and returns the length of the plain data; 0 for a length that
    // is not a whole number of blocks, for no blocks at all and for a damaged closing block.
    unsigned long OnAesUncrypt(void *input, unsigned long length, void *output);

    // The key a new object starts with; it keys nothing secret.
    static QByteArray defaultKey();
    // Takes 16, 24 or 32 bytes; refuses any other length and keeps the old key.
    static bool setDefaultKey(const QByteArray &key);

private:
    Aes *m_aes = nullptr;
    static QByteArray s_defaultKey;
};

#endif

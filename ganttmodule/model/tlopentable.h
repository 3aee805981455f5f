#ifndef TLOPENTABLE_H
#define TLOPENTABLE_H

#include <QtGlobal>

#include <vector>

// A table of values by key in one array (open addressing): a pass over every task of a
// large plan keeps a value or two for each, and a node allocated per value (QHash) costs
// more than the work it remembers. Bits gives a key's 64 bits to spread; a value found
// or added stays where it is until the next value is added.
template <typename Key, typename Value, typename Bits> class TLOpenTable
{
public:
    // Room for n values before the table grows.
    void reserve(size_t n)
    {
        size_t entries = 16;
        while (entries * 3 < n * 4)
            entries *= 2;
        if (entries > m_entries.size())
            rehash(entries);
    }
    Value *find(const Key &key)
    {
        if (m_entries.empty())
            return nullptr;
        for (size_t i = slotOf(key);; i = (i + 1) & (m_entries.size() - 1)) {
            Entry &e = m_entries[i];
            if (!e.used)
                return nullptr;
            if (e.key == key)
                return &e.value;
        }
    }
    const Value *find(const Key &key) const { return const_cast<TLOpenTable *>(this)->find(key); }
    void insert(const Key &key, const Value &value) { (*this)[key] = value; }
    // The value of key, added as Value() when it has none.
    Value &operator[](const Key &key)
    {
        if ((m_size + 1) * 4 > m_entries.size() * 3)
            rehash(m_entries.empty() ? 16 : m_entries.size() * 2);
        for (size_t i = slotOf(key);; i = (i + 1) & (m_entries.size() - 1)) {
            Entry &e = m_entries[i];
            if (!e.used) {
                e.key = key;
                e.value = Value();
                e.used = true;
                ++m_size;
                return e.value;
            }
            if (e.key == key)
                return e.value;
        }
    }
    size_t size() const { return m_size; }

private:
    struct Entry
    {
        Key key {};
        Value value {};
        bool used = false;
    };
    size_t slotOf(const Key &key) const
    {
        quint64 x = Bits()(key);
        x = (x ^ (x >> 33)) * 0xFF51AFD7ED558CCDull;
        x = (x ^ (x >> 33)) * 0xC4CEB9FE1A85EC53ull;
        return size_t(x ^ (x >> 33)) & (m_entries.size() - 1);
    }
    void rehash(size_t entries)
    {
        std::vector<Entry> old;
        old.swap(m_entries);
        m_entries.resize(entries);
        m_size = 0;
        for (Entry &e : old) {
            if (e.used)
                (*this)[e.key] = std::move(e.value);
        }
    }
    std::vector<Entry> m_entries;
    size_t m_size = 0;
};

#endif

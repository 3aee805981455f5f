#ifndef TLIDPOSITIONS_H
#define TLIDPOSITIONS_H

#include <QtGlobal>

#include <cstddef>
#include <vector>

// Task ids to places in a list of tasks, for the passes over every task that a file's
// reading makes. A hash table of Qt's keeps a node per entry, and the repair of a
// 10,000-task package made seven of them, a tenth of its opening. Ids up to a few times
// the number of tasks, as every file we write has, index a plain array; others an open
// table. Id 0 is never held.
class TLIdPositions
{
public:
    // For count tasks whose ids are at most highest, and up to count ids given afresh
    // above it.
    TLIdPositions(int count, unsigned int highest)
    {
        if (quint64(highest) <= quint64(count) * 4 + 64) {
            m_direct.assign(std::size_t(highest) + std::size_t(count) + 2, -1);
            return;
        }
        int bits = 4;
        while ((std::size_t(1) << bits) < std::size_t(count) * 3 / 2 + 1)
            ++bits;
        m_shift = 64 - bits;
        m_slots.assign(std::size_t(1) << bits, Slot());
    }
    // -1 for an id not held.
    int find(unsigned int id) const
    {
        if (id == 0)
            return -1;
        if (!m_direct.empty())
            return id < m_direct.size() ? m_direct[id] : -1;
        for (std::size_t i = slot(id);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i].id == id)
                return m_slots[i].position;
            if (m_slots[i].id == 0)
                return -1;
        }
    }
    // Holds id at position, in place of any position it had.
    void insert(unsigned int id, int position)
    {
        if (id == 0)
            return;
        if (!m_direct.empty()) {
            if (id >= m_direct.size())
                m_direct.resize(std::size_t(id) + 1, -1);
            m_direct[id] = position;
            return;
        }
        std::size_t i = slot(id);
        while (m_slots[i].id != 0 && m_slots[i].id != id)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = { id, position };
    }

private:
    struct Slot
    {
        unsigned int id = 0;
        int position = -1;
    };
    std::size_t slot(unsigned int id) const { return std::size_t((quint64(id) * 0x9e3779b97f4a7c15ULL) >> m_shift); }

    std::vector<int> m_direct;
    int m_shift = 60;
    std::vector<Slot> m_slots;
};

#endif

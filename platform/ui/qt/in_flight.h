#pragma once
// Records of what is being handled right now (a Qt event, a message), innermost last. They are
// kept apart from the objects that they belong to, because a handler may destroy its window and
// the object with it while the record still stands. Internal to the class library.
#include <vector>

template <typename Owner, typename Record>
class InFlightRecords {
public:
    // Stands for as long as the handling lasts, also when it ends by an exception.
    class Handling {
    public:
        Handling(InFlightRecords& stack, const Owner* owner, Record* record) : m_stack(stack)
        {
            m_stack.m_entries.push_back({owner, record});
        }
        ~Handling() { m_stack.m_entries.pop_back(); }
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;

    private:
        InFlightRecords& m_stack;
    };

    // The innermost record of owner, or null when nothing of its is being handled.
    Record* Find(const Owner* owner) const
    {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (it->owner == owner) return it->record;
        }
        return nullptr;
    }

private:
    struct Entry {
        const Owner* owner;
        Record* record;
    };
    std::vector<Entry> m_entries;
};

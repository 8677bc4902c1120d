// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of like controls under one name, told apart by Index; all members share one
// handler that receives the Index.

#include <QObject>
#include <array>
#include <cassert>

namespace ui {

template <class Control, int First, int Last>
class ControlArray {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    Control *&operator[](int index)
    {
        assert(index >= First && index <= Last);
        return m_members[size_t(index - First)];
    }
    Control *operator[](int index) const
    {
        assert(index >= First && index <= Last);
        return m_members[size_t(index - First)];
    }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    template <class Handler>
    void connectClicks(QObject *context, Handler handler)
    {
        for (int index = First; index <= Last; ++index)
            QObject::connect((*this)[index], &Control::clicked, context, [handler, index] { handler(index); });
    }

private:
    std::array<Control *, Last - First + 1> m_members{};
};

} // namespace ui

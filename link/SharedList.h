// A list that copies share until one of them is written. Each station
// copies the name table of its model, the model descriptions and the model
// records at every load, and almost never changes them: a copy only takes a
// reference, and the first write makes the writer's own list.
#pragma once

#include <memory>
#include <vector>

template <typename T>
class CSharedList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    CSharedList() = default;
    explicit CSharedList(std::vector<T> items)
        : m_items(std::make_shared<std::vector<T>>(std::move(items))) {}

    size_t size() const { return m_items ? m_items->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](size_t index) const { return (*m_items)[index]; }
    const_iterator begin() const { return Items().begin(); }
    const_iterator end() const { return Items().end(); }
    const std::vector<T>& Items() const
    {
        static const std::vector<T> none;
        return m_items ? *m_items : none;
    }

    // The list to write: copied first while another holder shares it.
    std::vector<T>& Edit()
    {
        if (!m_items)
            m_items = std::make_shared<std::vector<T>>();
        else if (m_items.use_count() > 1)
            m_items = std::make_shared<std::vector<T>>(*m_items);
        return *m_items;
    }
    void clear() { m_items.reset(); }
    void push_back(const T& item) { Edit().push_back(item); }
    void swap(CSharedList& other) { m_items.swap(other.m_items); }

private:
    std::shared_ptr<std::vector<T>> m_items;
};

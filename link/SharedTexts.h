// A list of texts that copies share until one of them is written. Each
// station copies the name table of its model and the model descriptions at
// every load, and almost never changes them: a copy only takes a reference,
// and the first write makes the writer's own list.
#pragma once

#include "platform/CString.h"

#include <memory>
#include <vector>

class CSharedTexts {
public:
    using const_iterator = std::vector<CString>::const_iterator;

    CSharedTexts() = default;
    explicit CSharedTexts(std::vector<CString> texts)
        : m_texts(std::make_shared<std::vector<CString>>(std::move(texts))) {}

    size_t size() const { return m_texts ? m_texts->size() : 0; }
    bool empty() const { return size() == 0; }
    const CString& operator[](size_t index) const { return (*m_texts)[index]; }
    const_iterator begin() const { return Items().begin(); }
    const_iterator end() const { return Items().end(); }
    const std::vector<CString>& Items() const;

    // The list to write: copied first while another holder shares it.
    std::vector<CString>& Edit();
    void clear() { m_texts.reset(); }
    void push_back(const CString& text) { Edit().push_back(text); }
    void swap(CSharedTexts& other) { m_texts.swap(other.m_texts); }

private:
    std::shared_ptr<std::vector<CString>> m_texts;
};

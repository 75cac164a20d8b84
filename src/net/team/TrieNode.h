#pragma once
// One node of the blocked-word trie: the character that leads here, whether a word ends
// here, and the nodes one character further (ordered, so walks and dumps are repeatable).

#include <map>
#include <memory>

class TrieNode
{
public:
    explicit TrieNode(char32_t value) : Value(value) {}

    char32_t Value;
    bool IsEnd = false;
    std::map<char32_t, std::unique_ptr<TrieNode>> Children;
};

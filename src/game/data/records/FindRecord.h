#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

/// Whether `index` is a place in `list`.
inline bool Indexes(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

/// The first shared record whose member has that value, or none.
template <class Record, class Member, class Value>
std::shared_ptr<Record> FindRecord(const std::vector<std::shared_ptr<Record>>& records, Member Record::*member,
                                   const Value& value) {
    const auto found = std::ranges::find(records, value, member);
    return found == records.end() ? nullptr : *found;
}

/// The first table row whose member has that value, or none.
template <class Row, class Member, class Value>
const Row* FindRow(const std::vector<Row>& rows, Member Row::*member, const Value& value) {
    const auto found = std::ranges::find(rows, value, member);
    return found == rows.end() ? nullptr : &*found;
}

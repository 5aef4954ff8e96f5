/*
 * Keeps properties in a list searched from the front, ignoring letter case, and separates fonts
 * from their source on the way in and out.
 */
#include "control_interface/property_bag.h"

#include <algorithm>

namespace control_interface {
namespace {

// The predicate refers to the key, which must outlive it.
auto HasKey(const QString& key) {
  return [&key](const PropertyBag::Entry& entry) { return entry.key.compare(key, Qt::CaseInsensitive) == 0; };
}

// Copying a FontObject would share its font, so a new one is built.
PropertyValue Unshared(const PropertyValue& value) {
  const auto* font = std::get_if<FontObject>(&value);
  return font ? FontObject(font->font()) : value;
}

}  // namespace

PropertyBag::PropertyBag(std::initializer_list<Entry> entries) {
  // Nothing is replaced here; of two equal keys, Find returns the first.
  for (const Entry& entry : entries) Append(entry.key, entry.value);
}

std::optional<PropertyValue> PropertyBag::Find(const QString& key) const {
  const auto entry = std::ranges::find_if(entries_, HasKey(key));
  if (entry == entries_.end()) return std::nullopt;
  return Unshared(entry->value);
}

void PropertyBag::Remove(const QString& key) { std::erase_if(entries_, HasKey(key)); }

void PropertyBag::Append(const QString& key, const PropertyValue& value) { entries_.push_back({key, Unshared(value)}); }

}  // namespace control_interface

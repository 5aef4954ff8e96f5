#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

#include "control_interface/property_value.h"

namespace control_interface {

// The stored properties of one control. Keys match whatever their letter case. Fonts go in and come out as copies,
// so controls that are loaded from one bag share nothing.
class PropertyBag {
 public:
  struct Entry {
    QString key;
    PropertyValue value;

    bool operator==(const Entry&) const = default;
  };

  PropertyBag() = default;
  PropertyBag(std::initializer_list<Entry> entries);

  // The value under `key`, or `fallback` without one. Throws ControlError when it does not convert to T.
  template <typename T>
  T Read(const QString& key, const T& fallback) const {
    const std::optional<PropertyValue> value = Find(key);
    return value ? As<T>(*value) : fallback;
  }

  // Replaces what is under `key`. A value equal to `fallback` is not stored.
  template <typename T>
  void Write(const QString& key, const T& value, const std::type_identity_t<T>& fallback) {
    Remove(key);
    if (value != fallback) Append(key, ToValue(value));
  }

  // In the order of writing.
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::optional<PropertyValue> Find(const QString& key) const;
  void Remove(const QString& key);
  void Append(const QString& key, const PropertyValue& value);

  std::vector<Entry> entries_;
};

}  // namespace control_interface

/*
 * Plain aggregates chosen by the number of template arguments, two to five; with any other number
 * the type stays incomplete.
 */
#pragma once

namespace confetti {

/// A key with one to four values. Most events carry one.
template <class... Elements>
struct DKValue;

template <class T, class U>
struct DKValue<T, U> {
    T key;
    U value;

    // Compares member by member. If an element type has no equality, only this operator is
    // deleted, and the struct can still be used.
    bool operator==(const DKValue&) const = default;
};

template <class T, class U, class V>
struct DKValue<T, U, V> {
    T key;
    U value1;
    V value2;

    bool operator==(const DKValue&) const = default;
};

template <class T, class U, class V, class W>
struct DKValue<T, U, V, W> {
    T key;
    U value1;
    V value2;
    W value3;

    bool operator==(const DKValue&) const = default;
};

template <class T, class U, class V, class W, class X>
struct DKValue<T, U, V, W, X> {
    T key;
    U value1;
    V value2;
    W value3;
    X value4;

    bool operator==(const DKValue&) const = default;
};

}

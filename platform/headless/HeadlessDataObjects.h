// Headless data objects, for tests and the editor's headless clipboard: each one is an identity
// with a description of what it offers and what reading each offer gives. They live until
// ResetDataObjects.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/DataObjectReader.h"

namespace platform::headless {

struct HeadlessOffer {
    OfferedFormat format;
    std::vector<uint8_t> block;
    // When set, renders the block afresh at each read instead, as a data object's GetData does.
    std::function<std::vector<uint8_t>()> render;
    std::vector<uint8_t> objectBytes;
    // Reading this offer fails, as a GetData that returns an error.
    bool readFails = false;
};

struct HeadlessDataContents {
    std::vector<HeadlessOffer> offers;
    // Performed drop effects set on the object, in order.
};

// A new data object offering contents. It counts as a reference handed out (the clipboard
// state's referencesOut) until released.
DataObject* NewDataObject(HeadlessDataContents contents);

// The block a read of offer gives.
std::vector<uint8_t> OfferedBlock(const HeadlessOffer& offer);

// The contents of a data object that NewDataObject made; null for any other handle.
HeadlessDataContents* ContentsOf(DataObject* data);

// Frees every data object made so far.
void ResetDataObjects();

} // namespace platform::headless

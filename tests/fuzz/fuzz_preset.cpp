// A preset (.dat) file's records: decoded, encoded and decoded again to the same record.
#include "fuzz_input.h"
#include "params/dat_preset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    for (int k = 0; k < params::kRecordSlots; ++k) {
        const params::DatPresetRecord record = params::decodePresetRecord(bytes, k);
        fuzz::require(params::decodePresetRecord(params::encodePresetRecord(record), 0) == record);
    }
    return 0;
}

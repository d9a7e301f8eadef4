#pragma once
// A data-protection policy sent to the SDK before mediation starts.
class IDataProtection {
public:
    virtual ~IDataProtection() = default;
};

#pragma once
// Base of every typed configuration record (a feature's nested GameConfigData). Its public fields,
// listed in `template <class V> void Fields(V& v)`, are its JSON members; the constructor sets the
// code defaults. Init runs once after the record has been filled from JSON.
class GameConfigObject {
public:
    virtual ~GameConfigObject() = default;
    virtual void Init() {}
};

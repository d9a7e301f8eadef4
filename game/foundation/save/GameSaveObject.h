#pragma once
// Base of every save record. A record is plain data: public fields listed once in
// `template <class V> void Fields(V& v)`, and a constructor that sets each field's first-run default.
class GameSaveObject {
public:
    virtual ~GameSaveObject() = default;
};

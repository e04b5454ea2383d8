// Derived members of GuideInfo, inside the generated class (GuideInfo.cpp).
/// The next home-tutorial step, looked up on every call; nullptr (with the table's miss line) on the last.
GuideInfo* nexdInfo() const;
/// A next step exists.
bool isNext() const;

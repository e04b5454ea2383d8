// Derived members of MonsterConfigInfo, inside the generated class (MonsterConfigInfo.cpp).
/// The cells the piece covers, (width, height) from m_sizeType ("2x3", either case of x); throws
/// std::invalid_argument naming the row when the text is not two integers around an x.
engine::Vector2Int GetSize() const;
/// m_isBoss is 1.
bool isBoss() const {
    return m_isBoss == 1;
}

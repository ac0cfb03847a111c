#pragma once

class CBase;
class CPage;

// Mix-in of the bases that hold pages: the magazine and pages. A page's
// child pages come first among its children.
class CPagesContainer
{
public:
    explicit CPagesContainer(CBase *self) : m_self(self) {}
    virtual ~CPagesContainer() = default;

    CBase *containerBase() const { return m_self; }
    int pagesCount() const;
    CPage *pageAt(int index) const;
    // Every page below this container, nested ones included, in pre-order.
    int pagesCountAbs() const;
    CPage *pageAtAbs(int index) const;
    virtual bool canCreatePage() const { return true; }
    // Makes a page after the last page and returns it, or null.
    CPage *createPage();

private:
    CBase *m_self;
};
